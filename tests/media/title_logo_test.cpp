// The "Grovetide" logo of the title picture stays clear of every text the
// menus and pages write over that picture, on every screen layout: the
// game's own screens are drawn on the generated picture and fonts, and no
// pixel inside the logo, or a pixel around it, may change; nor may a pixel
// at the screen's edge (text there runs off the screen). With GROVETIDE_TITLE_SHOTS=1 every
// screen is also saved, to look at, in build/test-screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/info_pages.h"
#include "frontend/menu.h"
#include "frontend/skill_menu.h"
#include "frontend/start_level_menu.h"
#include "frontend/title_menu.h"
#include "game/game_context.h"
#include "game/start_levels.h"
#include "images/image_encoders.h"
#include "images/screen_pictures.h"
#include "screen_ink.h"
#include "support/test_support.h"

using namespace media_tests;
using namespace testing_support;

namespace {

// The title picture and the two fonts the menus and pages write in.
void writeTitleMedia(const std::string& dir, const ScreenLayout& layout) {
    ASSERT_TRUE(writeFile(dir + "tytulowa.jpg", encodeJpeg(screenPicture("tytulowa.jpg", layout), 92)));
    writePageFonts(dir, layout.scale);
}

void loadTitleMedia(int scale) {
    ASSERT_EQ(game.sprites.title.Load(game.mediaDir, "tytulowa.jpg", 0, 0), 0);
    loadPageFonts(scale);
}

// A screen written over the title picture, as the main loop shows it, with
// no entry highlighted (the figure pointing at one is no text).
struct Page {
    const char* name;
    const char* state;
    void (*frame)();
};

const Page pages[] = {
    {"title", "intro", introFrame},
    {"skill", "poziom_trudnosci", skillMenuFrame},
    {"start-level", "wybierz_level", startLevelMenuFrame},
    {"rules", "howtoplay", howToPlayFrame},
    {"game-over", "gameover", gameOverFrame},
};

}  // namespace

TEST(TitleLogo, NoMenuOrPageWritesOverIt) {
    struct Case { int scale, width, height; };
    // 320 x 240 times the scale, the wide handheld, other screens (one 272
    // lines times the scale, whose start-level menu sits high).
    const Case cases[] = {{1, 320, 240}, {2, 640, 480}, {3, 960, 720}, {1, 480, 272},
                          {1, 480, 320}, {1, 400, 320}, {2, 1024, 768}, {2, 960, 544}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at scale " + std::to_string(c.scale));
        const ScreenLayout layout{c.scale, c.width, c.height};
        const PanelBox area = titleLogoArea(layout);
        // A logo made too small to read would keep clear of everything.
        EXPECT_GE(area.w, 100);
        EXPECT_GE(area.h, 28);
        const PixelBox logo = inPixels(area, c.scale);
        ASSERT_GE(logo.left, 0);
        ASSERT_GE(logo.top, 0);
        ASSERT_LE(logo.right, c.width);
        ASSERT_LE(logo.bottom, c.height);

        TempDir media;
        writeTitleMedia(media.dir(), layout);
        startHeadless(c.width, c.height, c.scale);
        frameTimerSkipWaits();
        useMediaDir(media.dir());
        loadTitleMedia(c.scale);
        ASSERT_EQ(game.video.screen->format->BytesPerPixel, 2);

        drawTitlePicture();
        const std::vector<Uint16> bare = screenPixels();
        for (const Page& page : pages) {
            SCOPED_TRACE(page.name);
            game.state = page.state;
            game.subState = page.frame == introFrame ? "intro" : "";
            game.menuChoice = -1;
            game.play.unlockedStarts = UnlockableStartLevels;
            game.play.score = 888888;
            game.input.poll();
            page.frame();
            ASSERT_EQ(game.state, page.state) << "the page did not stay up";
            const std::vector<InkPixel> ink = inkBetween(bare, screenPixels());
            EXPECT_NE(ink.size(), 0u) << "the page wrote nothing";
            EXPECT_EQ(inkInside(ink, logo.grown(c.scale)), "") << "text on the logo or touching it";
            EXPECT_EQ(inkNearTheEdge(ink, 2 * c.scale), "") << "text at the screen's edge";
            if (std::getenv("GROVETIDE_TITLE_SHOTS"))
                saveScreenshot(game.video.screen, "title-logo-" + std::to_string(c.width) + "x" +
                                                      std::to_string(c.height) + "-" + page.name);
        }
    }
}
