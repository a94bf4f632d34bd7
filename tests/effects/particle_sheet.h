#pragma once
// A small sprite sheet made by the test: four 2 x 2 frames in a row, red,
// green, blue and white, in the screen's format.
#include <SDL.h>

#include "game/game_context.h"
#include "platform/sprite.h"

namespace particle_testing {

inline void makeFourColourSheet(sprite& sheet) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
    const Uint8 colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int frame = 0; frame < 4; ++frame) {
        SDL_Rect r{static_cast<Sint16>(frame * 2), 0, 2, 2};
        SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, colours[frame][0], colours[frame][1], colours[frame][2]));
    }
    sheet.surface = SDL_DisplayFormat(surface);
    SDL_FreeSurface(surface);
    sheet.imageWidth = 8;
    sheet.imageHeight = 2;
    sheet.frameWidth = 2;
    sheet.frameHeight = 2;
}

// Which of the four frames shows at (x, y) of the screen; -1 for black,
// -2 for anything else.
inline int frameShownAt(int x, int y) {
    Uint8 r, g, b;
    SDL_Surface* screen = game.video.screen;
    if (SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
    const Uint16 value =
        reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch)[x];
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    SDL_GetRGB(value, screen->format, &r, &g, &b);
    if (r == 0 && g == 0 && b == 0) return -1;
    if (r == 255 && g == 0 && b == 0) return 0;
    if (r == 0 && g == 255 && b == 0) return 1;
    if (r == 0 && g == 0 && b == 255) return 2;
    if (r == 255 && g == 255 && b == 255) return 3;
    return -2;
}

inline void clearScreen() { SDL_FillRect(game.video.screen, nullptr, 0); }

}  // namespace particle_testing
