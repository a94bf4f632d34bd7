#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures.h"
#include "game/game_context.h"
#include "platform/video.h"
#include "support/test_support.h"

using fixtures::Rgb;
using testing_support::startHeadless;

TEST(Video, OpensA16BitScreenWithThreeBuffersOfItsFormat) {
    // Start from a display that has never had a mode set.
    startHeadless(320, 240);
    freeBackBuffers();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A display of 8 bits or fewer (the classic library's dummy one) is
    // named, and the game asks for 16 anyway; SDL2's dummy display is deeper.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    const SDL_VideoInfo* display = SDL_GetVideoInfo();
    ASSERT_NE(display, nullptr);
    const bool shallowDisplay = display->vfmt && display->vfmt->BitsPerPixel <= 8;
    testing::internal::CaptureStderr();
    videoInit("Grovetide", 320, 240);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(messages.find("forced 16 bpp mode\n") != std::string::npos, shallowDisplay);

    SDL_Surface* screen = game.video.screen;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->format->BitsPerPixel, 16);
    EXPECT_EQ(screen->w, 320);
    EXPECT_EQ(screen->h, 240);
    EXPECT_EQ(game.screenWidth, 320);
    EXPECT_EQ(game.screenHeight, 240);
    for (SDL_Surface* buffer : game.video.screen2) {
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->w, 320);
        EXPECT_EQ(buffer->h, 240);
        EXPECT_EQ(buffer->format->BitsPerPixel, 16);
        EXPECT_EQ(buffer->format->Rmask, screen->format->Rmask);
    }
    char caption[64] = {};
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    if (title) std::snprintf(caption, sizeof caption, "%s", title);
    EXPECT_STREQ(caption, "Grovetide");
}

TEST(Video, WithoutAVideoModeTheProgramEndsWithStatusZero) {
    // SDL runs threads of its own; the check runs in a freshly started copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SDL_Quit();
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            videoInit("Grovetide", 321, 241);
        },
        testing::ExitedWithCode(0), "Couldn't set 321x241x16 video mode: ");
}

TEST(Video, BackBuffersKeepAndRestoreTheScreen) {
    startHeadless(320, 240);
    fixtures::clearScreen(255, 0, 0);
    screen_screen2(0);
    fixtures::clearScreen(0, 0, 255);
    screen_screen2(1);

    screen2_screen(0);
    EXPECT_EQ(fixtures::screenPixel(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(319, 239), (Rgb{255, 0, 0}));

    // Whole buffer 1 placed at an offset: only what lies right and below moves.
    screen2_screen(1, 100, 50);
    EXPECT_EQ(fixtures::screenPixel(99, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(100, 49), (Rgb{255, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(100, 50), (Rgb{0, 0, 255}));

    // A 10 by 5 piece of buffer 1 at (20, 30).
    screen2_screen(0);
    screen2_screen(1, 20, 30, 0, 0, 10, 5);
    EXPECT_EQ(fixtures::screenPixel(20, 30), (Rgb{0, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(29, 34), (Rgb{0, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(30, 34), (Rgb{255, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(29, 35), (Rgb{255, 0, 0}));
}

TEST(Video, CopiesToMissingBuffersReportAndGoOn) {
    startHeadless(320, 240);
    SDL_Surface* kept = game.video.screen2[2];
    game.video.screen2[2] = nullptr;
    struct Case {
        void (*copy)();
        const char* message;
    } cases[] = {
        {[] { screen_screen2(2); }, "Blit error: screen_screen2(int n)\n"},
        {[] { screen2_screen(2); }, "Blit error: screen2_screen(int n)"},
        {[] { screen2_screen(2, 1, 2); }, "Blit error: screen2_screen(int n, int pos_x, int pos_y)"},
        {[] { screen2_screen(2, 1, 2, 3, 4, 5, 6); },
         "Blit error: screen2_screen(int n, int pos_x, int pos_y, int x, int y, int x1, int y1)"},
        {[] { screen2_screen(7); }, "Blit error: screen2_screen(int n)"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        c.copy();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
    game.video.screen2[2] = kept;
}

TEST(Video, MapRgbUsesTheLowEightBitsOfEachComponent) {
    startHeadless(320, 240);
    EXPECT_EQ(mapRgb(256 + 255, 256, 512 + 128), mapRgb(255, 0, 128));
    EXPECT_EQ(mapRgb(255, 255, 255), SDL_MapRGB(game.video.screen->format, 255, 255, 255));
}

TEST(Video, PutPixelWritesEveryDepthInsideTheSurfaceOnly) {
    for (int bytes = 1; bytes <= 4; ++bytes) {
        SCOPED_TRACE(bytes);
        SDL_Surface* surface =
            SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 3, bytes * 8, 0, 0, 0, 0);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0);
        putPixel(2, 1, 0xA1B2C3D4u, surface);
        const Uint8* pixel = static_cast<Uint8*>(surface->pixels) + surface->pitch + 2 * bytes;
        Uint32 stored = 0;
        switch (bytes) {
            case 1: stored = pixel[0]; break;
            case 2: stored = *reinterpret_cast<const Uint16*>(pixel); break;
            case 3: stored = pixel[0] | pixel[1] << 8 | pixel[2] << 16; break;
            case 4: stored = *reinterpret_cast<const Uint32*>(pixel); break;
        }
        Uint32 mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (bytes * 8)) - 1;
        EXPECT_EQ(stored, 0xA1B2C3D4u & mask);

        // Outside the surface nothing at all is written.
        SDL_FillRect(surface, nullptr, 0);
        for (auto [x, y] : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}, {100000, 5}})
            putPixel(x, y, 0xFFFFFFFFu, surface);
        const Uint8* bytesStart = static_cast<Uint8*>(surface->pixels);
        for (int i = 0; i < surface->pitch * surface->h; ++i) ASSERT_EQ(bytesStart[i], 0) << i;
        SDL_FreeSurface(surface);
    }
}
