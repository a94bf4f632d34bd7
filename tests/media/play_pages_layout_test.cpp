// The pages written over the play screen keep their text inside the screen
// and inside the frames drawn for it, on every screen layout, drawn with the
// generated pictures and fonts: the statistics' figures on their board, off
// the status panel, and the quit question over the maze. With
// GROVETIDE_TITLE_SHOTS=1 every page is also saved in build/test-screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/starters.h"
#include "game/game_context.h"
#include "game/statistics.h"
#include "game/play_screen.h"
#include "images/asset_catalogue.h"
#include "images/bitmap_fonts.h"
#include "images/image_encoders.h"
#include "images/screen_pictures.h"
#include "screen_ink.h"
#include "support/test_support.h"

using namespace media_tests;
using namespace testing_support;

namespace {

void writePlayPageMedia(const std::string& dir, const ScreenLayout& layout) {
    for (const char* name : {"level_stats.jpg", "level_stats4.jpg", "back_x1.jpg"})
        ASSERT_TRUE(writeFile(dir + name, encodeJpeg(screenPicture(name, layout), 92)));
    for (const FontEntry& entry : kFonts) {
        if (std::string(entry.image) != "BahamasHeavy22.png") continue;
        GeneratedFont font = makeFont(entry, layout.scale);
        ASSERT_TRUE(writeFile(dir + entry.image, encodePng(font.rgba)));
        ASSERT_TRUE(writeFile(dir + entry.metrics, font.metrics));
    }
    for (const char* name : {"level_stats2.png", "level_stats3.png"})
        ASSERT_TRUE(writeFile(dir + name, encodePng(statisticsOverlay(name, layout))));
    writePageFonts(dir, layout.scale);
}

void loadPlayPageMedia(int scale) {
    Sprites& pictures = game.sprites;
    ASSERT_EQ(pictures.stats[0].Load(game.mediaDir, "level_stats.jpg", 0, 0), 0);
    ASSERT_EQ(pictures.stats[1].Load(game.mediaDir, "level_stats2.png", 1, 1), 0);
    ASSERT_EQ(pictures.stats[2].Load(game.mediaDir, "level_stats3.png", 1, 1), 0);
    ASSERT_EQ(pictures.stats[3].Load(game.mediaDir, "level_stats4.jpg", 0, 0), 0);
    ASSERT_EQ(pictures.hudPanel.Load(game.mediaDir, "back_x1.jpg", 0, 0), 0);
    ASSERT_EQ(game.fonts.hud.Load(game.mediaDir, "BahamasHeavy22.png", 1, 1), 0);
    ASSERT_TRUE(game.fonts.hud.LoadMetrics(game.mediaDir, "BahamasHeavy22.txt", 6 * scale, 0));
    loadPageFonts(scale);
}

// A headless screen of the layout playing from media, which holds the pages' pictures and fonts.
void openLayout(const ScreenLayout& l, const TempDir& media) {
    writePlayPageMedia(media.dir(), l);
    startHeadless(l.width, l.height, l.scale);
    frameTimerSkipWaits();
    useMediaDir(media.dir());
    loadPlayPageMedia(l.scale);
}

std::string named(const ScreenLayout& l) {
    return std::to_string(l.width) + "x" + std::to_string(l.height) + " at scale " + std::to_string(l.scale);
}

// The status panel: right of the maze on the handheld layouts, below it elsewhere.
PixelBox statusPanel(const ScreenLayout& l) {
    if (l.classic() || l.wide()) return {240 * l.scale, 0, l.width, l.height};
    return {0, 240 * l.scale, l.width, l.height};
}

void saveWhenAsked(const ScreenLayout& l, const std::string& page) {
    if (std::getenv("GROVETIDE_TITLE_SHOTS"))
        saveScreenshot(game.video.screen,
                       "play-page-" + std::to_string(l.width) + "x" + std::to_string(l.height) + "-" + page);
}

const ScreenLayout layouts[] = {{1, 320, 240}, {2, 640, 480}, {3, 960, 720}, {1, 480, 272},
                                {1, 480, 320}, {1, 400, 320}, {2, 960, 544}, {2, 1024, 768}};

}  // namespace

// The figures of a level with the widest figures a game shows, the bonus life
// among them, on the last statistics page.
TEST(PlayPageLayouts, StatisticsStayOnTheirBoard) {
    for (const ScreenLayout& l : layouts) {
        SCOPED_TRACE(named(l));
        TempDir media;
        openLayout(l, media);

        PlayState& play = game.play;
        play.levelIndex = 59;
        play.stepCount = 9999;
        play.playFrames = 25000;  // "too long..."
        play.score = 9999999;
        play.lives = 99;
        play.bonusLifeCounter = 0;  // the level just gave a life: "!BONUS!"
        play.exitCountdown = 250;

        drawStatisticsPage(3);
        const std::vector<Uint16> bare = screenPixels();
        drawStatisticsPage(4);
        const std::vector<InkPixel> ink = inkBetween(bare, screenPixels());
        saveWhenAsked(l, "statistics");

        ASSERT_NE(ink.size(), 0u);
        EXPECT_EQ(inkNearTheEdge(ink, l.scale), "") << "text at the screen's edge";
        EXPECT_EQ(inkInside(ink, statusPanel(l)), "") << "text on the status panel";
        // Within the board's frame, or (the heading on the roomy screens) clear of the board.
        const PixelBox inside = inPixels(statisticsBoardInside(), l.scale);
        const PixelBox board = inPixels(statisticsBoard(), l.scale);
        std::string across;
        for (const InkPixel& p : ink)
            if (board.contains(p.x, p.y) && !inside.contains(p.x, p.y) && across.empty())
                across = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        EXPECT_EQ(across, "") << "text across the board's frame";
    }
}

// Every statistics page leaves the status panel as play shows it: its
// picture, emblem, plaques and figures, nothing of the pages' pictures.
TEST(PlayPageLayouts, StatisticsLeaveTheStatusPanelAsInPlay) {
    for (const ScreenLayout& l : layouts) {
        SCOPED_TRACE(named(l));
        TempDir media;
        openLayout(l, media);
        game.play.score = 4890;
        game.play.lives = 7;

        SDL_FillRect(game.video.screen, nullptr, 0);
        drawHudPanelBesideMaze();
        drawHud();
        const PixelBox panel = statusPanel(l);
        const std::vector<Uint16> inPlay = screenPixels();
        for (int page = 0; page <= 4; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            SDL_FillRect(game.video.screen, nullptr, 0);
            drawStatisticsScreen(page);
            const std::vector<InkPixel> changed = inkBetween(inPlay, screenPixels());
            EXPECT_EQ(inkInside(changed, panel), "") << "the page drew on the status panel";
        }
        saveWhenAsked(l, "statistics-screen");
    }
}

TEST(PlayPageLayouts, QuitQuestionStaysOverTheMaze) {
    for (const ScreenLayout& l : layouts) {
        SCOPED_TRACE(named(l));
        TempDir media;
        openLayout(l, media);

        game.state = "gra";
        game.play.quitQuestionOpen = true;
        game.menuChoice = 0;  // "Yes", with its marker
        SDL_FillRect(game.video.screen, nullptr, 0);
        const std::vector<Uint16> bare = screenPixels();
        game.input.poll();
        quitQuestionFrame();
        ASSERT_TRUE(game.play.quitQuestionOpen);
        const std::vector<InkPixel> ink = inkBetween(bare, screenPixels());
        saveWhenAsked(l, "quit-question");

        ASSERT_NE(ink.size(), 0u);
        EXPECT_EQ(inkNearTheEdge(ink, l.scale), "") << "text at the screen's edge";
        EXPECT_EQ(inkInside(ink, statusPanel(l).grown(l.scale)), "") << "text on the status panel or its border";
    }
}
