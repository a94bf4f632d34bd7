// The quit question over the paused play screen.
#include <algorithm>

#include "frontend/starters.h"
#include "game/continue_file.h"
#include "screen_test.h"

using namespace testing_support;
using fixture::pixelIs;

class QuitQuestionTest : public ScreenTest {
protected:
    // The question as the HUD opens it, during a game.
    void open(int width = 320, int height = 240, int scale = 1) {
        openScreen(width, height, scale);
        game.state = "gra";
        game.subState = "";
        game.menuChoice = 0;
        game.play.quitQuestionOpen = true;
    }
};

TEST_F(QuitQuestionTest, LeftAndRightMoveBetweenTheAnswers) {
    struct MoveCase {
        const char* name;
        std::vector<SDLKey> taps;
        int choice;
    } cases[] = {
        {"right", {SDLK_RIGHT}, 1},
        {"right twice", {SDLK_RIGHT, SDLK_RIGHT}, 1},
        {"left on yes", {SDLK_LEFT}, 0},
        {"right then left", {SDLK_RIGHT, SDLK_LEFT}, 0},
        {"up and down", {SDLK_UP, SDLK_DOWN}, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        for (SDLKey key : c.taps) tapKey(quitQuestionFrame, key);
        EXPECT_EQ(game.menuChoice, c.choice);
        EXPECT_TRUE(game.play.quitQuestionOpen);
        EXPECT_EQ(game.state, "gra");
    }
}

TEST_F(QuitQuestionTest, NoResumesPlayAndKeepsTheSelection) {
    for (int button : {8, 12, 13, 14, 15, 10, 11}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        open();
        tapKey(quitQuestionFrame, SDLK_RIGHT);
        pushButtonDown(button);
        frame(quitQuestionFrame);
        EXPECT_FALSE(game.play.quitQuestionOpen);
        EXPECT_EQ(game.menuChoice, 11);
        EXPECT_EQ(game.state, "gra");
        pushButtonUp(button);
        game.input.poll();
    }
}

TEST_F(QuitQuestionTest, YesGoesToTheTitleMenuAndFinishesTheFrame) {
    open();
    game.play.levelIndex = 12;
    ASSERT_FALSE(continueFileExists());
    pushButtonDown(12);
    frame(quitQuestionFrame);
    // The game is kept for "Continue".
    EXPECT_TRUE(continueFileExists());
    EXPECT_EQ(game.state, "intro");
    EXPECT_EQ(game.subState, "przejscie obrazek");
    EXPECT_EQ(game.menuChoice, 0);
    EXPECT_FALSE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.fader.finished, 0);
    // The rest of the frame ran: "No" stands on the screen beside "Yes".
    EXPECT_TRUE(pixelIs(181, 131, fixture::TextColours[0]));
    EXPECT_TRUE(pixelIs(111, 131, fixture::TextColours[0]));
}

// "Yes" 110 and "No" 180 at y 130 on the 320 x 240 screen.
TEST_F(QuitQuestionTest, PressesOnTheAnswers) {
    const int yesWord = fixture::textFontWidth("Yes", 1);
    const int noWord = fixture::textFontWidth("No", 1);
    struct PressCase {
        const char* name;
        bool highlightNo;
        int x, y;
        const char* state;
        bool open;
    } cases[] = {
        {"on Yes", false, 112, 135, "intro", false},
        {"on Yes's marker while Yes is highlighted", false, 110 + yesWord + 2, 135, "intro", false},
        {"on No", false, 182, 135, "gra", false},
        {"on No's marker while No is highlighted", true, 180 + noWord + 1, 135, "gra", false},
        {"beside No", false, 180 + noWord + 1, 135, "gra", true},
        {"beside Yes while No is highlighted", true, 110 + yesWord + 2, 135, "gra", true},
        {"below the answers", false, 112, 149, "gra", true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.highlightNo) tapKey(quitQuestionFrame, SDLK_RIGHT);
        pushMouseDown(c.x, c.y);
        frame(quitQuestionFrame);
        EXPECT_EQ(game.state, c.state);
        EXPECT_EQ(game.play.quitQuestionOpen, c.open);
        pushMouseUp(c.x, c.y);
        game.input.poll();
    }
}

TEST_F(QuitQuestionTest, AnswersMoveInOnAnyButTheBaseScreen) {
    struct LayoutCase {
        int width, height, scale, yesX, noX;
    } cases[] = {
        {320, 240, 1, 110, 180},
        {480, 272, 1, 70, 150},
        {640, 480, 2, 220, 360},
        {400, 300, 1, 70, 150},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " scale " << c.scale);
        open(c.width, c.height, c.scale);
        SDL_FillRect(game.video.screen, nullptr, 0);
        frame(quitQuestionFrame);
        const int s = c.scale;
        const fixture::Rgb black{0, 0, 0};
        const fixture::Rgb word = fixture::TextColours[0];
        EXPECT_TRUE(pixelIs(c.yesX + 1, 130 * s + 1, word));
        EXPECT_TRUE(pixelIs(c.yesX - 1, 130 * s + 1, black));
        EXPECT_TRUE(pixelIs(c.noX + 1, 130 * s + 1, word));
        EXPECT_TRUE(pixelIs(c.noX - 1, 130 * s + 1, black));
        EXPECT_TRUE(pixelIs(c.yesX + 1, 137 * s + fixture::TextGlyphHeight * s - 1, word));
        EXPECT_TRUE(pixelIs(c.noX + 1, 137 * s + fixture::TextGlyphHeight * s - 1, black));
        // Centred, unless that runs onto the status panel right of the maze.
        const int questionWidth = fixture::textFontWidth("Do you want quit?", s);
        const bool panelRightOfMaze = c.width == 320 * s || (c.width == 480 && c.height == 272);
        const int centred = (c.width - questionWidth) / 2;
        const int questionX = panelRightOfMaze ? std::min(centred, 236 * s - questionWidth) : centred;
        EXPECT_TRUE(pixelIs(questionX + 1, 100 * s + 1, word));
        EXPECT_TRUE(pixelIs(questionX - 1, 100 * s + 1, black));
    }
}
