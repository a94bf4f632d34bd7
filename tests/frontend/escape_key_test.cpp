// Escape, the desktop's way back: on the title menu it points at "Exit", on
// the skill and start-level menus it goes back to the title menu, and in the
// quit question it answers "No".
#include <vector>

#include "frontend/skill_menu.h"
#include "frontend/start_level_menu.h"
#include "frontend/starters.h"
#include "frontend/title_menu.h"
#include "screen_test.h"

using namespace testing_support;

class EscapeKeyTest : public ScreenTest {
protected:
    void SetUp() override { openScreen(); }
};

TEST_F(EscapeKeyTest, OnTheTitleMenuItPointsAtExitWhichStillWantsConfirming) {
    enterTitleMenu();
    tapKey(introFrame, SDLK_DOWN);
    tapKey(introFrame, SDLK_ESCAPE);
    EXPECT_EQ(game.menuChoice, 4);
    tapKey(introFrame, SDLK_ESCAPE);
    EXPECT_EQ(game.menuChoice, 4);
    EXPECT_TRUE(game.running);
    tapKey(introFrame, SDLK_RETURN);
    EXPECT_FALSE(game.running);
}

TEST_F(EscapeKeyTest, TheSkillAndStartLevelMenusGoBackToTheTitleMenu) {
    const struct Case {
        const char* state;
        void (*handler)();
        int choice;
    } cases[] = {
        {"poziom_trudnosci", skillMenuFrame, 2},
        {"wybierz_level", startLevelMenuFrame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        enterTitleMenu();
        game.state = c.state;
        game.subState = "";
        game.menuChoice = c.choice;
        const std::vector<float> speeds(std::begin(game.play.enemySpeed), std::end(game.play.enemySpeed));
        pushKeyDown(SDLK_ESCAPE);
        frame(c.handler);
        EXPECT_EQ(game.state, "intro");
        EXPECT_EQ(game.subState, "intro");
        EXPECT_EQ(game.menuChoice, 0) << "\"New game\" highlighted";
        EXPECT_EQ(std::vector<float>(std::begin(game.play.enemySpeed), std::end(game.play.enemySpeed)), speeds)
            << "no skill chosen";
        pushKeyUp(SDLK_ESCAPE);
        // The title menu is up at once, without fading in again, and works.
        frame(introFrame);
        EXPECT_TRUE(fixture::pixelIs(21, 70 + 3, fixture::CursorColour));
        tapKey(introFrame, SDLK_RETURN);
        EXPECT_EQ(game.state, "poziom_trudnosci");
    }
}

TEST_F(EscapeKeyTest, InTheQuitQuestionItAnswersNo) {
    game.state = "gra";
    game.subState = "";
    game.menuChoice = 0;
    game.play.quitQuestionOpen = true;
    pushKeyDown(SDLK_ESCAPE);
    frame(quitQuestionFrame);
    EXPECT_FALSE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.state, "gra");
}
