// Drawing only draws: the rules of the game run as steps of their own, so a
// picture drawn once more (a redraw, a test, a benchmark) changes nothing.
#include <gtest/gtest.h>

#include "game/play_screen.h"
#include "game/play_sequence.h"
#include "game/statistics.h"
#include "gameplay_fixture.h"
#include "platform/random.h"
#include "replay/play_hash.h"

namespace gameplay_test {
namespace {

class DrawingOnlyTest : public GameplayTest {};

// Reading the random generator's position draws from it: the same seed each
// time, so that only the rest of the state tells.
uint64_t stateHash() {
    seedRandom(17);
    return playStateHash();
}

TEST_F(DrawingOnlyTest, DrawingAgainChangesNothing) {
    installLevel(levelFromPicture({"P.a.X", ".b...", "A...B"}));
    PlayState& play = game.play;
    // Everything a rule once did while drawing is due: a blinking player,
    // popups to age, a quit button held with a pause waiting, busy enemy
    // sparkles, and a level that would give the bonus life.
    play.player.blink = 9;
    play.scorePopups = {{10, 10, 150, 3}, {20, 20, 8, 4}};
    game.input.keys[CODE_A] = 1;
    play.pauseWanted = true;
    spawnEnemyEffect(16, 16);
    stepEnemyEffects();
    play.bonusLifeCounter = 2;
    play.stepCount = 12;
    play.exitCountdown = 40;
    const int lives = play.lives;

    struct Case { const char* name; void (*draw)(); };
    const Case cases[] = {
        {"the maze scene", drawMazeScene},
        {"the status panel", drawHudPanel},
        {"the player", drawPlayer},
        {"the enemies", drawEnemies},
        {"the HUD", drawHud},
        {"the score popups", drawScorePopups},
        {"the enemy sparkles", drawEnemyEffects},
        {"statistics page 0", [] { drawStatisticsPage(0); }},
        {"statistics page 3", [] { drawStatisticsPage(3); }},
        {"statistics page 4", [] { drawStatisticsPage(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first drawing leaves the pictures and fonts where it drew them.
        c.draw();
        const uint64_t once = stateHash();
        c.draw();
        EXPECT_EQ(stateHash(), once);
    }
    EXPECT_FALSE(play.quitQuestionOpen);
    EXPECT_EQ(play.player.blink, 9);
    EXPECT_EQ(play.scorePopups.size(), 2u);
    EXPECT_EQ(play.lives, lives);
}

}  // namespace
}  // namespace gameplay_test
