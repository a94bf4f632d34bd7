// A scripted player plays the first level of the generated level set through
// the real main-loop dispatch, with key events for input, on to the second.
#include <gtest/gtest.h>

#include <deque>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/asset_loading.h"
#include "core/main_loop.h"
#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/play_sequence.h"
#include "instrumentation/assets_loaded.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;

// One arrow key the scripted player can press: its name is what canMove is asked about, and dc, dr
// are the column and row change it makes.
struct Step {
    const char* name;
    SDLKey key;
    int dc, dr;
};
// The search below tries these in this order, so when two shortest paths tie the first step is
// chosen down, then up, right, left.
const Step Steps[4] = {
    {"down", SDLK_DOWN, 0, 1}, {"up", SDLK_UP, 0, -1}, {"right", SDLK_RIGHT, 1, 0}, {"left", SDLK_LEFT, -1, 0}};

// Enemy i belongs to level slot i + 2, since slots 0 and 1 hold the player and the exit; slots of
// kind 0 or less have no enemy and are skipped. A Manhattan distance of at most 1 counts the tile
// itself and its four neighbours as near.
bool enemyNear(int col, int row) {
    for (int i = 0; i < EnemySlots; ++i) {
        const int kind = game.play.levelStore[game.play.levelIndex].slots[i + 2].kind;
        if (kind <= 0) continue;
        const Enemy& enemy = game.play.enemies[i];
        if (std::abs(enemy.col - col) + std::abs(enemy.row - row) <= 1) return true;
    }
    return false;
}

// While any fruit is left, every fruit tile (values 100 to 115) is a goal and the exit is not;
// once all are eaten, only the exit tile from slot 1 is.
bool isGoal(int col, int row) {
    const PlayState& play = game.play;
    if (play.fruitsLeft > 0) return play.maze[col][row] >= 100 && play.maze[col][row] <= 115;
    const LevelSlot& exit = play.levelStore[play.levelIndex].slots[1];
    return col == exit.col && row == exit.row;
}

// First step of a shortest path to the nearest goal, preferring paths that
// keep clear of the enemies; null when nothing is reachable.
const Step* nextStep(bool avoidEnemies) {
    const Player& player = game.play.player;
    std::map<std::pair<int, int>, const Step*> firstStep;
    std::deque<std::pair<int, int>> queue;
    // The start maps to null, so each neighbour of the start records its own step as the first
    // step.
    firstStep[{player.col, player.row}] = nullptr;
    queue.push_back({player.col, player.row});
    while (!queue.empty()) {
        const auto [col, row] = queue.front();
        queue.pop_front();
        // The start tile is never a goal here, so a player already standing on one looks for the
        // next goal instead of stopping.
        if (isGoal(col, row) && !(col == player.col && row == player.row)) return firstStep[{col, row}];
        for (const Step& step : Steps) {
            if (!canMove(col, row, step.name)) continue;
            const std::pair<int, int> next{col + step.dc, row + step.dr};
            // A tile seen once is never queued again; in breadth-first order its first visit is by
            // a shortest path.
            if (firstStep.count(next)) continue;
            if (avoidEnemies && enemyNear(next.first, next.second)) continue;
            // Each tile inherits the first step of the tile it was reached from, and only the
            // start's neighbours take their own. For example, a start at (3,1) gives (3,2) "down",
            // and (4,2), reached from (3,2), inherits "down" too.
            firstStep[next] = firstStep[{col, row}] ? firstStep[{col, row}] : &step;
            queue.push_back(next);
        }
    }
    return nullptr;
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        startHeadless(320, 240, 1);
        useMediaDir(generatedMediaDir());
        instrumentation::loadAssetsAnsweringYes();
        // The scripted player's first key counts at once.
        game.input.lockCounter = 0;
    }
    // insert(...).second is false for a name already taken, so each screenshot is saved at most
    // once, the first time its moment comes.
    void shot(const std::string& name) {
        if (shotsTaken.insert(name).second) saveScreenshot(game.video.screen, "end_to_end_" + name);
    }
    std::set<std::string> shotsTaken;
};

TEST_F(EndToEndTest, ScriptedPlayerClearsTheFirstLevelAndReachesTheSecond) {
    // A zero column for level 0's player slot means no level set was loaded from the generated
    // media directory.
    ASSERT_NE(game.play.levelStore[0].slots[0].col, 0) << "no generated level set in " << generatedMediaDir();
    game.menuChoice = 100;  // start level "1"
    game.state = "init_game";

    bool completed = false;
    int statisticsPages = 0;
    std::string lastSubState;
    int frames = 0;
    for (; frames < 30000; ++frames) {
        // A key is pressed only while the player stands idle in live play, so each press starts
        // exactly one move. If no path avoids the enemies, the search runs again ignoring them.
        const bool standing = game.state == "gra" && game.subState.empty() && !game.play.quitQuestionOpen &&
                              game.play.player.moveDir == "none";
        SDLKey held = SDLK_UNKNOWN;
        if (standing) {
            const Step* step = nextStep(true);
            if (!step) step = nextStep(false);
            if (step) {
                held = step->key;
                pushKeyDown(held);
            }
        }
        runFrame();
        // The key is released after the frame, so the next idle frame can press it afresh.
        if (held != SDLK_UNKNOWN) pushKeyUp(held);

        ASSERT_NE(game.state, "gameover") << "lost every life on level 1";
        if (game.subState != lastSubState) {
            // rfind with position 0 tests for a prefix, so each change into any "przejscie level
            // stat..." page counts once; the test expects five pages.
            if (game.subState.rfind("przejscie level stat", 0) == 0) ++statisticsPages;
            lastSubState = game.subState;
        }
        if (game.play.levelIndex == 0) {
            if (game.subState == "fade_in_enemy" && game.play.phaseTimer == 20) shot("1_enemies_appear");
            if (game.subState == "fade_in_ja" && game.play.phaseTimer == 16) shot("2_player_appears");
            if (game.subState.empty() && game.play.playFrames == 60) shot("3_play");
            if (game.play.exitCountdown == 212) shot("4_countdown");
        }
        if (game.subState == "przejscie level stat") completed = true;
        if (game.subState == "przejscie level stat3" && game.fader.counter == 8) shot("5_statistics_fading_to_page_2");
        // On the last statistics page, Enter is pushed only after its fade has finished.
        if (game.subState == "przejscie level stat5") {
            if (game.fader.finished) {
                shot("6_statistics_figures");
                pushKeyDown(SDLK_RETURN);
                pushKeyUp(SDLK_RETURN);
            }
        }
        // The loop stops once level 2 is in live play after the statistics pages.
        if (completed && game.play.levelIndex == 1 && game.subState.empty()) {
            shot("7_second_level");
            break;
        }
    }
    EXPECT_TRUE(completed);
    EXPECT_EQ(statisticsPages, 5);
    EXPECT_EQ(game.state, "gra");
    EXPECT_EQ(game.play.levelIndex, 1);
    EXPECT_TRUE(game.subState.empty()) << game.subState;
    EXPECT_GT(game.play.score, 0);
    EXPECT_GE(game.play.lives, 1);
    EXPECT_EQ(game.play.stepCount, 0);
    EXPECT_LT(frames, 30000);
}

}  // namespace
