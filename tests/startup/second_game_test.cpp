// Two games in one run of the program, through the real start-up, menus and
// main loop: the second game (a new one or "Continue") must start as the
// first did, with nothing of the first on the screen. The first game is quit
// as its enemies appear, while their sparkles still have seconds to live.
#include <gtest/gtest.h>

#include <vector>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "program_folder.h"

using namespace startup_test;
using namespace testing_support;

namespace {

void frames(int count) {
    for (int i = 0; i < count && game.running; ++i) {
        runFrame();
        finishFrame();
    }
}

// A key held for three frames, then the frames the page takes to answer.
void tap(SDLKey key, int framesAfter = 37) {
    pushKeyDown(key);
    frames(3);
    pushKeyUp(key);
    frames(framesAfter);
}

// Runs frames until the enemies' first appearing frame has been drawn.
bool runToEnemiesAppearing() {
    for (int frame = 0; frame < 1000 && game.running; ++frame) {
        runFrame();
        finishFrame();
        if (game.state == "gra" && game.subState == "fade_in_enemy") return true;
    }
    return false;
}

// Runs frames until the figure has appeared and play (or the question that
// pauses it) has begun.
bool runUntilPlayerTurn() {
    for (int frame = 0; frame < 1000 && game.running; ++frame) {
        runFrame();
        finishFrame();
        if (game.state == "gra" && game.subState.empty()) return true;
    }
    return false;
}

// What the enemies' first appearing frame shows besides the maze: each
// sparkle slot's remaining frames and particles, and the player's sparkle.
std::vector<int> appearingEffects() {
    std::vector<int> effects;
    for (const EffectSlot& slot : game.play.enemyEffects) {
        effects.push_back(slot.framesLeft);
        effects.push_back(static_cast<int>(slot.emitter.particles.size()));
    }
    effects.push_back(static_cast<int>(game.play.playerSparkle.particles.size()));
    return effects;
}

void newGameOnLevelOne() {
    tap(SDLK_RETURN);  // "New game"
    tap(SDLK_RETURN);  // "medium"
    tap(SDLK_RETURN, 0);  // level 1: the game fades in
}

void continueSavedGame() {
    tap(SDLK_DOWN);
    tap(SDLK_RETURN, 0);  // "Continue"
}

struct SecondGame {
    const char* name;
    void (*start)();
};

TEST(SecondGame, StartsWithNothingOfTheFirstOnTheScreen) {
    const SecondGame cases[] = {{"a new game", newGameOnLevelOne}, {"Continue", continueSavedGame}};
    for (const SecondGame& second : cases) {
        SCOPED_TRACE(second.name);
        ProgramFolder folder;
        WorkingFolder inside(folder.path());
        forgetEarlierStart();
        commandLine = CommandLine{};  // a plain start, whatever ran before in this process
        ASSERT_TRUE(startProgramHere());
        drainEvents();
        pushKeyDown(SDLK_RETURN);  // "Enable Sound?" "Yes"
        pushKeyUp(SDLK_RETURN);
        startGame();
        frames(60);

        newGameOnLevelOne();
        ASSERT_TRUE(runToEnemiesAppearing()) << "state " << game.state << " " << game.subState;
        const std::vector<int> firstGame = appearingEffects();
        // The question opens at once and shows once the figure stands in the
        // maze, its sparkles still alive; its "Yes" saves and leads to the title.
        tap(SDLK_a, 0);
        ASSERT_TRUE(runUntilPlayerTurn()) << "state " << game.state << " " << game.subState;
        ASSERT_TRUE(game.play.quitQuestionOpen);
        tap(SDLK_RETURN);
        ASSERT_EQ(game.state, "intro");

        second.start();
        ASSERT_TRUE(runToEnemiesAppearing()) << "state " << game.state << " " << game.subState;
        EXPECT_EQ(appearingEffects(), firstGame);
    }
}

}  // namespace
