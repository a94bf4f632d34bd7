#pragma once
// Shared set-up of the front-end tests: a headless screen, the fixture media
// loaded, and frame-by-frame driving with injected input.
#include <gtest/gtest.h>

#include <string>

#include "fixture_media.h"
#include "game/game_context.h"
#include "support/test_support.h"

class ScreenTest : public ::testing::Test {
protected:
    // A screen of width x height at the given scale with the fixture media.
    void openScreen(int width = 320, int height = 240, int scale = 1);

    // One frame of a handler: the poll the main loop makes, then the handler.
    static void frame(void (*handler)());
    // n frames of a handler.
    static void frames(void (*handler)(), int n);
    // A key or button press and its release, each seen by one frame.
    static void tapKey(void (*handler)(), SDLKey sym);
    static void tapButton(void (*handler)(), int button);
    // A press of the stylus at (x, y), seen by one frame, then its release.
    static void tapScreen(void (*handler)(), int x, int y);

    // Runs the title-menu entry and plays its crossfade to the end; returns
    // the number of title-menu frames it took.
    static int enterTitleMenu();

    testing_support::TempDir media;
};
