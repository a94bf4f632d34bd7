/*
 * Tests OffscreenLayer, DrawingInto and the rectangle copies, then onScreen clipping and
 * drawsOpaque. fitScreen makes a layer sized to the current screen, filled from the screen's
 * contents when it is made, and keeps it while the size still fits. DrawingInto points
 * game.video.screen at a layer for its scope. copyToScreen and copyTo move a rectangle to the same
 * position on the screen or on another layer. Each test starts a headless screen, paints known
 * colours with fixtures::clearScreen and reads pixels back to see which writes reached the screen,
 * then frees the layers with release().
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "fixtures.h"
#include "game/game_context.h"
#include "platform/offscreen_layer.h"
#include "support/test_support.h"

using fixtures::Rgb;
using testing_support::startHeadless;

namespace {
// Colours that screenPixel reads are compared against.
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};
}  // namespace

TEST(OffscreenLayer, DrawingAimedAtALayerReachesTheScreenOnlyWhereCopied) {
    startHeadless(320, 240);
    // Kept so the test can check that DrawingInto puts this same pointer back.
    SDL_Surface* screen = game.video.screen;
    fixtures::clearScreen(255, 0, 0);
    OffscreenLayer layer;
    ASSERT_TRUE(layer.fitScreen());
    {
        DrawingInto into(layer);
        // Inside the scope the drawing target is the layer, so clearScreen paints the layer blue
        // while the real screen stays red.
        EXPECT_NE(game.video.screen, screen);
        fixtures::clearScreen(0, 0, 255);
    }
    EXPECT_EQ(game.video.screen, screen);
    EXPECT_EQ(fixtures::screenPixel(10, 20), Red);

    // ScreenRect is x, y, w, h. The rectangle {10,20,5,6} covers x 10 to 14 and y 20 to 25, so
    // columns 9 and 15 and row 26 stay red.
    EXPECT_TRUE(layer.copyToScreen(ScreenRect{10, 20, 5, 6}));
    EXPECT_EQ(fixtures::screenPixel(10, 20), Blue);
    EXPECT_EQ(fixtures::screenPixel(14, 25), Blue);
    EXPECT_EQ(fixtures::screenPixel(9, 20), Red);
    EXPECT_EQ(fixtures::screenPixel(15, 20), Red);
    EXPECT_EQ(fixtures::screenPixel(10, 26), Red);
    // An empty area copies nothing and is no failure.
    EXPECT_TRUE(layer.copyToScreen(ScreenRect{30, 30, 0, 4}));
    EXPECT_EQ(fixtures::screenPixel(30, 30), Red);
    layer.release();
}

TEST(OffscreenLayer, CopiesBetweenLayersKeepThePlace) {
    startHeadless(320, 240);
    OffscreenLayer from, to;
    fixtures::clearScreen(0, 255, 0);
    ASSERT_TRUE(from.fitScreen());
    fixtures::clearScreen(255, 0, 0);
    ASSERT_TRUE(to.fitScreen());
    // The position is kept: pixels 100 to 102 by 50 to 52 of from land at the same place in to,
    // while 99 and 103 lie outside the 3 by 3 area.
    EXPECT_TRUE(from.copyTo(ScreenRect{100, 50, 3, 3}, to));
    fixtures::clearScreen(0, 0, 255);
    EXPECT_TRUE(to.copyToScreen(ScreenRect{0, 0, 320, 240}));
    EXPECT_EQ(fixtures::screenPixel(100, 50), Green);
    EXPECT_EQ(fixtures::screenPixel(102, 52), Green);
    EXPECT_EQ(fixtures::screenPixel(103, 52), Red);
    EXPECT_EQ(fixtures::screenPixel(99, 50), Red);
    from.release();
    to.release();
}

TEST(OffscreenLayer, IsKeptWhileItFitsTheScreenAndMadeAgainWhenNot) {
    startHeadless(320, 240);
    OffscreenLayer layer;
    ASSERT_TRUE(layer.fitScreen());
    {
        DrawingInto into(layer);
        fixtures::clearScreen(0, 0, 255);
    }
    // The screen size is unchanged, so the layer is kept with its blue drawing instead of being
    // refilled from the screen.
    ASSERT_TRUE(layer.fitScreen());
    fixtures::clearScreen(255, 0, 0);
    layer.copyToScreen(ScreenRect{0, 0, 320, 240});
    EXPECT_EQ(fixtures::screenPixel(319, 239), Blue);

    // A larger screen: the old layer no longer fits and a new one is made.
    startHeadless(640, 480, 2);
    fixtures::clearScreen(0, 255, 0);
    // The green screen is captured into a new layer and red is painted afterwards, so green at
    // both far corners proves a new 640 by 480 layer.
    ASSERT_TRUE(layer.fitScreen());
    fixtures::clearScreen(255, 0, 0);
    EXPECT_TRUE(layer.copyToScreen(ScreenRect{0, 0, 640, 480}));
    EXPECT_EQ(fixtures::screenPixel(0, 0), Green);
    EXPECT_EQ(fixtures::screenPixel(639, 479), Green);
    layer.release();
}

TEST(OffscreenLayer, RectanglesAreClippedToTheScreen) {
    startHeadless(320, 240);
    struct Case {
        int x, y, w, h;
        ScreenRect clipped;
    } cases[] = {
        {10, 20, 16, 16, {10, 20, 16, 16}},
        {-5, -6, 10, 10, {0, 0, 5, 4}},
        {315, 235, 10, 10, {315, 235, 5, 5}},
        {0, 0, 320, 240, {0, 0, 320, 240}},
        {320, 10, 5, 5, {0, 0, 0, 0}},
        {10, 10, 0, 5, {0, 0, 0, 0}},
        {-20, 10, 20, 5, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Rectangles are trimmed to 320 by 240. For example {-5,-6,10,10} loses 5 columns and 6
        // rows, giving {0,0,5,4}. A rectangle with nothing left, such as one starting at x 320 or
        // of zero width, becomes all zeros.
        const ScreenRect r = onScreen(c.x, c.y, c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        EXPECT_EQ(r.x, c.clipped.x);
        EXPECT_EQ(r.y, c.clipped.y);
        EXPECT_EQ(r.w, c.clipped.w);
        EXPECT_EQ(r.h, c.clipped.h);
    }
}

TEST(OffscreenLayer, OnlyAPictureWithoutTransparencyCountsAsOpaque) {
    startHeadless(320, 240);
    enum class Look { None, Plain, ColourKey, SeeThrough };
    struct Case {
        Look look;
        bool opaque;
    } cases[] = {{Look::None, false}, {Look::Plain, true}, {Look::ColourKey, false}, {Look::SeeThrough, false}};
    for (const Case& c : cases) {
        sprite picture;
        // Each picture is a screen-format surface; with Look::None the surface stays null, and
        // that does not count as opaque.
        if (c.look != Look::None) picture.surface = SDL_DisplayFormat(game.video.screen);
        if (c.look == Look::ColourKey) SDL_SetColorKey(picture.surface, SDL_SRCCOLORKEY, 0);
        if (c.look == Look::SeeThrough) SDL_SetAlpha(picture.surface, SDL_SRCALPHA, 128);
        // Only the surface with no flags counts as opaque; either a colour key or per-surface
        // alpha makes it not opaque.
        EXPECT_EQ(drawsOpaque(picture), c.opaque) << static_cast<int>(c.look);
    }
}
