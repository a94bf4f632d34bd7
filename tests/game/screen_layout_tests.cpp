#include <gtest/gtest.h>

#include "game/game_context.h"
#include "game/screen_layout.h"

// The play screen's layouts compare both sides (the wide handheld's unscaled),
// while the menus that only need room for their entries look at the height
// times the scale: a 480 x 240 screen is the roomy layout for the one and the
// short one for the other.
TEST(ScreenLayout, ClassifiesEveryScreenTheGameKnows) {
    struct Case {
        int scale, width, height;
        ScreenLayout layout;
        bool baseHeight, wideHeight;
    } cases[] = {
        {1, 320, 240, ScreenLayout::Handheld, true, false},
        {2, 640, 480, ScreenLayout::Handheld, true, false},
        {3, 960, 720, ScreenLayout::Handheld, true, false},
        {1, 480, 272, ScreenLayout::Wide, false, true},
        {2, 480, 272, ScreenLayout::Wide, false, false},
        {2, 960, 544, ScreenLayout::Other, false, true},
        {1, 480, 240, ScreenLayout::Other, true, false},
        {2, 320, 240, ScreenLayout::Other, false, false},
        {1, 800, 600, ScreenLayout::Other, false, false},
    };
    for (const Case& c : cases) {
        resetGameContext();
        game.scale = c.scale;
        game.screenWidth = c.width;
        game.screenHeight = c.height;
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at scale " << c.scale);
        EXPECT_EQ(screenLayout(), c.layout);
        EXPECT_EQ(isBaseScreen(), c.layout == ScreenLayout::Handheld);
        EXPECT_EQ(isWideHandheldScreen(), c.layout == ScreenLayout::Wide);
        EXPECT_EQ(hasBaseHeight(), c.baseHeight);
        EXPECT_EQ(hasWideHandheldHeight(), c.wideHeight);
        EXPECT_EQ(scaled(45), 45 * c.scale);
    }
}
