// A game is never lost to the desktop around it: losing the window's focus,
// minimising it, pulling the pad out or pressing Escape stands the game still
// under the quit question, and closing the window keeps the game as "Yes"
// does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/main_loop.h"
#include "game/continue_file.h"
#include "game/play_sequence.h"
#include "gameplay_fixture.h"
#include "platform/gamepad.h"
#include "support/opening_phases.h"

namespace gameplay_test {
namespace {

using namespace testing_support;

// The event queue is drained before and after each test, so pushed events never reach the next
// one. Every level slot holds the same small level.
class StandStillTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        drainEvents();
        storeOnEveryLevel(levelFromPicture({"P.a.a.X", ".......", "A.....B"}));
        installLevel(game.play.levelStore[0], 0);
    }
    void TearDown() override { drainEvents(); }

    // Where everything that moves stands, and the play clock.
    std::vector<float> movingParts() const {
        const PlayState& play = game.play;
        // Integers become floats so the clock, the player and each enemy's tile and offsets
        // compare as one vector. Equal vectors across many frames mean nothing moved.
        std::vector<float> parts{static_cast<float>(play.playFrames), static_cast<float>(play.player.col),
                                 static_cast<float>(play.player.offsetX)};
        for (const Enemy& enemy : play.enemies) {
            parts.push_back(static_cast<float>(enemy.col));
            parts.push_back(static_cast<float>(enemy.row));
            parts.push_back(enemy.offsetX);
            parts.push_back(enemy.offsetY);
        }
        return parts;
    }
};

using Inject = void (*)();

// Each case pushes one event. The pointer leaving the window is the one event that must not stand
// the game still.
const struct PauseCase {
    const char* name;
    Inject inject;
    bool stands;
} PauseCases[] = {
    {"the window lost the keyboard", [] { pushActive(false, SDL_APPINPUTFOCUS); }, true},
    {"the window was minimised", [] { pushActive(false, SDL_APPACTIVE); }, true},
    {"the pad was pulled out", [] { pushGamepadEvent(PAD_REMOVED); }, true},
    {"Escape", [] { pushKeyDown(SDLK_ESCAPE); }, true},
    {"the pointer left the window", [] { pushActive(false, SDL_APPMOUSEFOCUS); }, false},
};

TEST_F(StandStillTest, DuringPlayTheGameStandsStillUnderTheQuitQuestion) {
    for (const PauseCase& c : PauseCases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the level and closes the question, so it does not inherit the
        // previous case's stand-still.
        installLevel(game.play.levelStore[0], 0);
        game.play.quitQuestionOpen = false;
        pushKeyDown(SDLK_RIGHT);  // walking when it happens
        runFrames(3);
        c.inject();
        // One frame for the pushed event to be handled.
        runFrames(1);
        EXPECT_EQ(game.play.quitQuestionOpen, c.stands);
        if (!c.stands) continue;
        EXPECT_EQ(game.menuChoice, 0) << "\"Yes\" highlighted, as the \"X\" opens it";
        const std::vector<float> still = movingParts();
        runFrames(100);
        EXPECT_EQ(movingParts(), still);
        EXPECT_TRUE(game.play.quitQuestionOpen);
        // Clears queued events and input, including the held right key, before the next case.
        drainEvents();
        game.input.init();
    }
}

// The focus is lost before the opening plays out. The question is open one frame after play
// begins, and nothing moves for 50 frames.
TEST_F(StandStillTest, FocusLostWhileTheLevelFadesInStandsTheGameStillOncePlayBegins) {
    nextLevel();
    ASSERT_EQ(game.subState, "przejscie obrazek");
    pushActive(false, SDL_APPINPUTFOCUS);
    testing_support::playOpening();
    ASSERT_EQ(game.subState, "");
    runFrames(1);
    EXPECT_TRUE(game.play.quitQuestionOpen);
    const std::vector<float> still = movingParts();
    runFrames(50);
    EXPECT_EQ(movingParts(), still);
}

TEST_F(StandStillTest, AFocusLostUnderTheQuestionDoesNotBringItBackAfterNo) {
    pushActive(false, SDL_APPINPUTFOCUS);
    runFrames(1);
    ASSERT_TRUE(game.play.quitQuestionOpen);
    // Giving the focus back can take it away once more on the way.
    pushActive(true, SDL_APPINPUTFOCUS);
    pushActive(false, SDL_APPINPUTFOCUS);
    pushActive(true, SDL_APPINPUTFOCUS);
    // Three frames let the queued focus changes be handled while the question is open.
    runFrames(3);
    // Escape under the question answers No.
    pushKeyDown(SDLK_ESCAPE);
    runFrames(1);
    ASSERT_FALSE(game.play.quitQuestionOpen);
    const int frames = game.play.playFrames;
    runFrames(20);
    EXPECT_FALSE(game.play.quitQuestionOpen);
    // Play ran all 20 frames, so the focus loss queued under the question did not reopen it.
    EXPECT_EQ(game.play.playFrames, frames + 20);
}

TEST_F(StandStillTest, EscapeAnswersNoAndPlayGoesOn) {
    pushKeyDown(SDLK_ESCAPE);
    runFrames(1);
    ASSERT_TRUE(game.play.quitQuestionOpen);
    // The key is released and pressed again, so the second Escape is a new press, and it answers
    // No.
    pushKeyUp(SDLK_ESCAPE);
    runFrames(1);
    pushKeyDown(SDLK_ESCAPE);
    runFrames(1);
    EXPECT_FALSE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.state, "gra");
    // Answering No writes no continue file.
    EXPECT_FALSE(continueFileExists());
}

TEST_F(StandStillTest, ClosingTheWindowKeepsAGameInProgress) {
    const struct Case {
        const char* name;
        const char* state;
        const char* subState;
        bool questionOpen;
        bool kept;
    } cases[] = {
        {"during play", "gra", "", false, true},
        {"under the quit question", "gra", "", true, true},
        {"while the player appears", "gra", "fade_in_ja", false, true},
        {"on the statistics pages", "gra", "przejscie level stat3", false, false},
        {"on the game-over page", "gameover", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed, so its existence afterwards comes from this case's close alone.
        std::remove((media->dir() + "cont.tll").c_str());
        installLevel(game.play.levelStore[0], 0);
        pushKeyDown(SDLK_RIGHT);
        runFrames(5);  // three quarters of the way to the next tile
        const Player walking = game.play.player;
        game.state = c.state;
        game.subState = c.subState;
        game.play.quitQuestionOpen = c.questionOpen;
        game.running = true;
        // A quit event stands for the window being closed.
        pushQuit();
        // The main loop's frame, with the screens' handlers left out: what
        // matters happens before they run.
        StateRow handlers[StateCount];
        // The handlers are copied out, replaced by no-ops for one frame and copied back, so later
        // cases and tests see the real table.
        std::copy(std::begin(stateTable), std::end(stateTable), handlers);
        for (StateRow& row : stateTable) row.handler = [] {};
        runFrame();
        std::copy(std::begin(handlers), std::end(handlers), stateTable);
        EXPECT_FALSE(game.running);
        // The game is kept during play, under the question and while the player appears; it is not
        // kept on the statistics pages or after game over.
        ASSERT_EQ(continueFileExists(), c.kept);
        if (!c.kept) continue;
        // Cleared so that the checks below can only pass through the loaded file.
        game.play.player = Player{};
        ASSERT_TRUE(loadContinueFile());
        EXPECT_EQ(game.play.player.col, walking.col);
        EXPECT_EQ(game.play.player.offsetX, walking.offsetX);
        EXPECT_EQ(game.play.player.moveDir, walking.moveDir);
        drainEvents();
        game.input.init();
    }
}

}  // namespace
}  // namespace gameplay_test
