#pragma once
#include <SDL.h>
#include <cstdint>

#include "platform/changed_regions.h"

// The display surface, three off-screen buffers of its format, and the joystick.
struct Video {
    SDL_Surface* screen = nullptr;
    SDL_Surface* screen2[3] = {nullptr, nullptr, nullptr};
    SDL_Joystick* joystick = nullptr;
    // The display covers the whole screen instead of sitting in a window.
    // Set before videoInit to start that way; toggled by setFullscreen.
    bool fullscreen = false;
    // What the window was last sent, for flip().
    ChangedRegions shown;
};

void videoInit(const char* caption, int width, int height);
// A run without a window or a sound device (a replay at full speed, the
// records check): SDL's dummy drivers, chosen before videoInit. The dummy
// display's depth is then no news to anyone, and goes unmentioned.
void runHeadless();
// Switches between a window and the whole screen, keeping the picture: the
// new display surface gets the old one's pixels and is presented whole. A
// mode the display refuses leaves the old one in place; false then.
bool setFullscreen(bool on);
// The desktop's size before the first window opens (starting SDL's video
// part if need be); false with 0 x 0 when the driver does not say.
bool desktopSize(int& width, int& height);
// Shows the screen: a display that really swaps two pages in hardware flips;
// any other (a window) is sent only the parts that differ from the frame it
// shows, which the player cannot tell from sending it all.
void flip();
// The next flip() sends the whole screen (after anything that may have
// disturbed the window's picture, such as a new video mode).
void showWholeScreenNext();
void screen_screen2(int n);
void screen2_screen(int n);
void screen2_screen(int n, int pos_x, int pos_y);
void screen2_screen(int n, int pos_x, int pos_y, int x, int y, int x1, int y1);
void freeBackBuffers();
Uint32 mapRgb(int r, int g, int b);
// Fills the whole screen with one colour of mapRgb.
void fillScreen(Uint32 color);
// Fills a rectangle of the screen, clipped to it.
void fillScreenRect(int x, int y, int width, int height, Uint32 color);
// Drawn over every frame just before it is presented (a caption over a
// game that is only being shown); null for none.
using FrameOverlay = void (*)();
void setFrameOverlay(FrameOverlay overlay);
void putPixel(int x, int y, Uint32 value, SDL_Surface* surface);
