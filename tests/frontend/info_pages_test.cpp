// The rules page, the game-over page and the end page.
#include <SDL_mixer.h>

#include <functional>

#include "frontend/info_pages.h"
#include "frontend/starters.h"
#include "screen_test.h"

using namespace testing_support;
using fixture::pixelIs;

namespace {

struct Page {
    const char* name;
    void (*start)();
    void (*handler)();
    const char* state;
    bool loopsSound;
    fixture::Rgb backdrop;
};

const Page pages[] = {
    {"how to play", startHowToPlay, howToPlayFrame, "howtoplay", false, fixture::TitleColour},
    {"game over", startGameOver, gameOverFrame, "gameover", true, fixture::TitleColour},
    {"the end", startTheEnd, theEndFrame, "the_end", true, fixture::LogoColour},
};

}  // namespace

class InfoPageTest : public ScreenTest {
protected:
    // Starts a page from the play screen and plays its crossfade to the end;
    // returns the frames the crossfade took.
    int showPage(const Page& page) {
        SDL_FillRect(game.video.screen, nullptr, 0);
        game.state = "gra";
        page.start();
        int count = 0;
        while (game.subState == "przejscie_1" && count < 100) {
            frame(page.handler);
            ++count;
        }
        return count;
    }
};

TEST_F(InfoPageTest, PagesFadeInAndWaitForAKeyOrAPress) {
    struct LeaveCase {
        const char* name;
        std::function<void()> press;
    } leaves[] = {
        {"key", [] { pushKeyDown(SDLK_a); }},
        {"button", [] { pushButtonDown(9); }},
        {"press", [] { pushMouseDown(5, 5); }},
    };
    for (const Page& page : pages) {
        for (const LeaveCase& leave : leaves) {
            SCOPED_TRACE(testing::Message() << page.name << " by " << leave.name);
            openScreen();
            EXPECT_EQ(showPage(page), game.fps + 1);
            EXPECT_EQ(game.state, page.state);
            EXPECT_EQ(game.subState, "");
            EXPECT_TRUE(pixelIs(2, 2, page.backdrop));
            frames(page.handler, 40);
            EXPECT_EQ(game.state, page.state);
            EXPECT_EQ(Mix_Playing(1) != 0, page.loopsSound);
            leave.press();
            frame(page.handler);
            EXPECT_EQ(game.state, "init_intro");
            EXPECT_EQ(Mix_Playing(1), 0);
        }
    }
}

TEST_F(InfoPageTest, APressDuringTheFadeEndsTheWaitAtOnce) {
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        openScreen();
        SDL_FillRect(game.video.screen, nullptr, 0);
        page.start();
        frames(page.handler, 3);
        pushKeyDown(SDLK_RETURN);
        pushKeyUp(SDLK_RETURN);
        int count = 3;
        while (game.state == page.state && count < 100) {
            frame(page.handler);
            ++count;
        }
        EXPECT_EQ(count, game.fps + 2);
    }
}

TEST_F(InfoPageTest, StartersStopTheMusicAndLoopTheirSound) {
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        openScreen();
        showPage(page);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        EXPECT_EQ(Mix_Playing(1) != 0, page.loopsSound);
    }
}

// Score right-aligned to end 40 in from the right edge, "Score:" at x 40.
TEST_F(InfoPageTest, FinalScoreStandsBetweenTheMargins) {
    struct LayoutCase {
        int width, height, scale, promptY;
    } cases[] = {
        {320, 240, 1, 240},
        {480, 272, 1, 210},
        {640, 480, 2, 480},
        {400, 300, 1, 240},
    };
    for (const Page& page : {pages[1], pages[2]}) {
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(testing::Message() << page.name << " " << c.width << "x" << c.height);
            openScreen(c.width, c.height, c.scale);
            game.play.score = 12345;
            showPage(page);
            const int s = c.scale;
            const fixture::Rgb text = fixture::TextColours[1];
            const int y = 162 * s + 1;
            EXPECT_TRUE(pixelIs(40 * s, y, text));
            EXPECT_TRUE(pixelIs(40 * s - 1, y, page.backdrop));
            // Each glyph is followed by one blank pixel, which the alignment counts.
            const int right = c.width - 40 * s;
            EXPECT_TRUE(pixelIs(right - 2, y, text));
            EXPECT_TRUE(pixelIs(right - 1, y, page.backdrop));
            EXPECT_TRUE(pixelIs(right - fixture::textFontWidth("12345", s), y, text));
            EXPECT_TRUE(pixelIs(right - fixture::textFontWidth("12345", s) - 1, y, page.backdrop));
            const int headingX = (c.width - fixture::bigFontWidth("Game Over", s)) / 2;
            EXPECT_TRUE(pixelIs(headingX + 1, 90 * s + 1, fixture::BigColours[0]));
            EXPECT_TRUE(pixelIs(headingX - 1, 90 * s + 1, page.backdrop));
            const int promptX = (c.width - fixture::textFontWidth("click on the screen", s)) / 2;
            const int promptY = c.promptY + 14 * s;
            if (promptY < c.height) {
                EXPECT_TRUE(pixelIs(promptX + 1, promptY + 1, text));
                EXPECT_TRUE(pixelIs(promptX - 1, promptY + 1, page.backdrop));
            }
            saveScreenshot(game.video.screen, std::string(page.state) + "-" + std::to_string(c.width) + "x" +
                                                  std::to_string(c.height));
        }
    }
}

// "Rules:" and the dashes stand on their own lines from (4, 65), 14 apart.
TEST_F(InfoPageTest, RulesAreOneParagraphPerRule) {
    for (auto [width, height, scale] : {std::tuple{320, 240, 1}, std::tuple{480, 272, 1}, std::tuple{640, 480, 2}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        openScreen(width, height, scale);
        showPage(pages[0]);
        const int s = scale;
        const fixture::Rgb text = fixture::TextColours[1];
        const int rulesEnd = 4 * s + fixture::textFontWidth("Rules:", s);
        EXPECT_TRUE(pixelIs(4 * s, 65 * s + 1, text));
        EXPECT_TRUE(pixelIs(4 * s - 1, 65 * s + 1, fixture::TitleColour));
        EXPECT_TRUE(pixelIs(rulesEnd + 1, 65 * s + 1, fixture::TitleColour));
        // 13 apart on the handheld's 240 lines (times the scale), where all six rules must fit.
        const int step = height == 240 * s ? 13 : 14;
        const int dashesEnd = 4 * s + fixture::textFontWidth("---------", s);
        EXPECT_TRUE(pixelIs(dashesEnd - 2, (65 + step) * s + 1, text));
        EXPECT_TRUE(pixelIs(dashesEnd + 1, (65 + step) * s + 1, fixture::TitleColour));
        // The first rule, short enough for any of these screens, is the third line.
        const int firstRuleEnd = 4 * s + fixture::textFontWidth("1- You have to collect all the fruits.", s);
        EXPECT_TRUE(pixelIs(firstRuleEnd - 2, (65 + 2 * step) * s + 1, text));
        EXPECT_TRUE(pixelIs(firstRuleEnd + 1 + 5 * s, (65 + 2 * step) * s + 1, fixture::TitleColour));
        EXPECT_TRUE(pixelIs(4 * s, (65 + 3 * step) * s + 1, text));
        EXPECT_EQ(game.fonts.text.variant, 0);
        saveScreenshot(game.video.screen, "rules-" + std::to_string(width) + "x" + std::to_string(height));
    }
}
