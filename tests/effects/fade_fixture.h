#pragma once
// Shared set-up of the transition tests: a headless screen whose back buffers
// hold a black old picture (buffer 0) and a white new picture (buffer 1).
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/game_context.h"
#include "platform/video.h"
#include "support/test_support.h"

namespace fade_testing {

inline void fillSurface(SDL_Surface* surface, Uint8 r, Uint8 g, Uint8 b) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
}

inline int redAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    testing_support::readPixel(surface, x, y, r, g, b);
    return r;
}

// Black screen and old picture, white new picture, fully opaque as a fresh
// buffer is.
inline void prepareBlackToWhite(int width, int height) {
    testing_support::startHeadless(width, height, 1);
    ASSERT_NE(game.video.screen, nullptr);
    for (SDL_Surface* buffer : game.video.screen2) ASSERT_NE(buffer, nullptr);
    fillSurface(game.video.screen, 0, 0, 0);
    fillSurface(game.video.screen2[0], 0, 0, 0);
    fillSurface(game.video.screen2[1], 255, 255, 255);
}

inline bool isWhite(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    testing_support::readPixel(surface, x, y, r, g, b);
    return r == 255 && g == 255 && b == 255;
}

inline bool isBlack(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    testing_support::readPixel(surface, x, y, r, g, b);
    return r == 0 && g == 0 && b == 0;
}

}  // namespace fade_testing
