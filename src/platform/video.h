#pragma once
#include <SDL.h>
#include <cstdint>

// The display surface, three off-screen buffers of its format, and the joystick.
struct Video {
    SDL_Surface* screen = nullptr;
    SDL_Surface* screen2[3] = {nullptr, nullptr, nullptr};
    SDL_Joystick* joystick = nullptr;
    // The display covers the whole screen instead of sitting in a window.
    // Set before videoInit to start that way; toggled by setFullscreen.
    bool fullscreen = false;
};

void videoInit(const char* caption, int width, int height);
// Switches between a window and the whole screen, keeping the picture: the
// new display surface gets the old one's pixels and is presented whole. A
// mode the display refuses leaves the old one in place; false then.
bool setFullscreen(bool on);
// The desktop's size before the first window opens (starting SDL's video
// part if need be); false with 0 x 0 when the driver does not say.
bool desktopSize(int& width, int& height);
void flip();
void screen_screen2(int n);
void screen2_screen(int n);
void screen2_screen(int n, int pos_x, int pos_y);
void screen2_screen(int n, int pos_x, int pos_y, int x, int y, int x1, int y1);
void freeBackBuffers();
Uint32 mapRgb(int r, int g, int b);
void putPixel(int x, int y, Uint32 value, SDL_Surface* surface);
