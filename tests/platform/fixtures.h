#pragma once
// Small pictures and files that the platform tests build for themselves.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// An 8-bit surface with the given palette, every pixel set by index(x, y).
SDL_Surface* paletted(int width, int height, const std::vector<SDL_Color>& palette,
                      int (*index)(int x, int y));
// A 24-bit surface filled with one colour.
SDL_Surface* trueColour(int width, int height, Uint8 r, Uint8 g, Uint8 b);
// Fills a rectangle of a surface with a colour given as r, g, b.
void fill(SDL_Surface* surface, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b);
// Saves surface as a BMP file and frees it.
void saveBmp(SDL_Surface* surface, const std::filesystem::path& path);
// The bytes of surface saved as a BMP file (the surface is freed).
std::string bmpBytes(SDL_Surface* surface);

struct Rgb {
    Uint8 r, g, b;
    bool operator==(const Rgb&) const = default;
};
// The screen's pixel at (x, y).
Rgb screenPixel(int x, int y);
// Fills the whole screen with one colour.
void clearScreen(Uint8 r, Uint8 g, Uint8 b);

}  // namespace fixtures
