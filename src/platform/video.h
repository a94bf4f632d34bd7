#pragma once
#include <SDL.h>
#include <cstdint>

// The display surface, three off-screen buffers of its format, and the joystick.
struct Video {
    SDL_Surface* screen = nullptr;
    SDL_Surface* screen2[3] = {nullptr, nullptr, nullptr};
    SDL_Joystick* joystick = nullptr;
};

void videoInit(const char* caption, int width, int height);
void flip();
void screen_screen2(int n);
void screen2_screen(int n);
void screen2_screen(int n, int pos_x, int pos_y);
void screen2_screen(int n, int pos_x, int pos_y, int x, int y, int x1, int y1);
void freeBackBuffers();
Uint32 mapRgb(int r, int g, int b);
void putPixel(int x, int y, Uint32 value, SDL_Surface* surface);
