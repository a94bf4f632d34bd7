// Enemies: speeds, direction choices, chasing and hits.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "gameplay_fixture.h"
#include "platform/random.h"

namespace gameplay_test {
namespace {

class EnemyTest : public GameplayTest {
protected:
    Enemy& enemy(int i = 0) { return game.play.enemies[i]; }
    // A long corridor: walls above and below, the enemy at its left end.
    void corridor(float speed) {
        installLevel(levelFromPicture({
            "###############",
            "A.............#",
            "###############",
            "P..............",
        }));
        game.play.enemySpeed[0] = speed;
        game.play.chaseChance[0] = 1;
    }
};

TEST_F(EnemyTest, SpeedsCarryTheOvershootIntoTheNextTile) {
    struct Case { int scale; float speed; std::vector<int> framesPerTile; };
    const Case cases[] = {
        {1, 0.5f, {32, 32}},
        {1, 1.0f, {16, 16, 16}},
        {1, 1.5f, {11, 11, 10, 11, 11, 10}},
        {2, 1.5f, {11, 11, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " scale " << c.scale);
        startGame(320 * c.scale, 240 * c.scale, c.scale);
        corridor(c.speed);
        moveEnemies();  // the first update only chooses
        ASSERT_EQ(enemy().dir, "right");
        std::vector<int> frames;
        int count = 0, col = enemy().col;
        while (frames.size() < c.framesPerTile.size()) {
            moveEnemies();
            ++count;
            if (enemy().col != col) {
                frames.push_back(count);
                count = 0;
                col = enemy().col;
            }
        }
        EXPECT_EQ(frames, c.framesPerTile);
        EXPECT_EQ(enemy().dir, "right");  // a plain corridor never turns
    }
}

TEST_F(EnemyTest, TurningAtAJunctionDropsTheOvershoot) {
    // The corridor opens downwards at column 2; going on keeps the overshoot,
    // turning starts the new way from the tile's corner.
    bool sawTurn = false, sawStraight = false;
    for (unsigned seed = 1; seed < 200 && !(sawTurn && sawStraight); ++seed) {
        installLevel(levelFromPicture({
            "###############",
            "A.............#",
            "#.#############",
            "P..............",
        }));
        game.play.enemySpeed[0] = 1.5f;
        game.play.chaseChance[0] = 1;
        seedRandom(seed);
        moveEnemies();
        for (int frame = 0; frame < 11; ++frame) moveEnemies();
        ASSERT_EQ(enemy().col, 2);
        if (enemy().dir == "right") {
            sawStraight = true;
            EXPECT_FLOAT_EQ(enemy().offsetX, 0.5f);
        } else {
            sawTurn = true;  // down, or back after three refusals
            EXPECT_EQ(enemy().offsetX, 0.0f);
        }
    }
    EXPECT_TRUE(sawTurn);
    EXPECT_TRUE(sawStraight);
}

// The rule for a free choice: draw among left, right, up, down; refuse turning
// back three times, then accept it; skip blocked draws.
std::string expectedChoice(const std::string& current, const bool free[4]) {
    const char* names[4] = {"left", "right", "up", "down"};
    int refusals = 0;
    for (;;) {
        const int d = nextRandom() % 4;
        if (current == opposite(names[d]) && refusals <= 2) {
            ++refusals;
            continue;
        }
        if (free[d]) return names[d];
    }
}

TEST_F(EnemyTest, TurningBackIsRefusedThreeTimes) {
    // Dead end: only the way back is free, and the enemy still gets out.
    installLevel(levelFromPicture({
        "###############",
        "#A#............",
        "#.#............",
        "P..............",
    }));
    game.play.chaseChance[0] = 1;
    enemy().dir = "up";
    for (unsigned seed = 1; seed < 50; ++seed) {
        seedRandom(seed);
        EXPECT_EQ(chooseDirection(0, 0), "down");
    }
    // In a corner the reversal competes with a free turn.
    enemy().col = 2;
    enemy().row = 4;
    game.play.maze[2][5] = 1;
    game.play.maze[1][4] = 1;
    const bool free[4] = {false, true, true, false};  // left, right, up, down
    int reversals = 0;
    for (unsigned seed = 1; seed < 300; ++seed) {
        enemy().dir = "down";
        seedRandom(seed);
        const std::string expected = expectedChoice("down", free);
        seedRandom(seed);
        const std::string chosen = chooseDirection(0, 0);
        EXPECT_EQ(chosen, expected) << seed;
        reversals += chosen == "up";
    }
    EXPECT_GT(reversals, 0);
}

TEST_F(EnemyTest, WalledInEnemyStandsInsteadOfSearchingForEver) {
    installLevel(levelFromPicture({
        "###............",
        "#A#............",
        "###............",
        "P..............",
    }));
    game.play.chaseChance[0] = 1;
    moveEnemies();
    moveEnemies();
    EXPECT_EQ(enemy().dir, "none");
    EXPECT_EQ(enemy().col, 2);
}

TEST_F(EnemyTest, ChaseLooksOnlyAtTheFirstTileTowardsThePlayer) {
    installLevel(levelFromPicture({
        "...............",
        ".......P.......",
        "...............",
        ".......#.......",
        "...............",
        ".......A.......",
        "...............",
    }));
    game.play.chaseChance[0] = 10;  // always tries to chase
    struct Case { int col, row; const char* expected; };
    const Case cases[] = {
        {8, 6, "up"},        // below the player: a wall two tiles up does not stop it
        {8, 1, "down"},      // above
        {2, 2, "right"},     // left of the player
        {14, 2, "left"},     // right of the player
    };
    for (const Case& c : cases) {
        enemy().col = c.col;
        enemy().row = c.row;
        enemy().dir = "none";
        EXPECT_EQ(chooseDirection(0, 0), c.expected) << c.col << "," << c.row;
    }
    // With the first tile blocked the choice is a free random one.
    enemy().col = 8;
    enemy().row = 5;
    for (unsigned seed = 1; seed < 30; ++seed) {
        seedRandom(seed);
        enemy().dir = "none";
        EXPECT_NE(chooseDirection(0, 0), "up");
    }
}

TEST_F(EnemyTest, KindsWithChanceOneNeverChase) {
    installLevel(levelFromPicture({
        ".......P.......",
        "...............",
        ".......A.......",
    }));
    game.play.chaseChance[0] = 1;
    int ups = 0;
    for (unsigned seed = 1; seed < 400; ++seed) {
        seedRandom(seed);
        enemy().dir = "none";
        ups += chooseDirection(0, 0) == "up";
    }
    // A free random choice goes up about a quarter of the time, never always.
    EXPECT_GT(ups, 50);
    EXPECT_LT(ups, 150);
}

TEST_F(EnemyTest, ChoosingResetsTheAnimationOnlyOnAChange) {
    corridor(1.0f);
    enemy().animCounter = 40;
    moveEnemies();
    EXPECT_EQ(enemy().animCounter, 0);
    for (int frame = 0; frame < 20; ++frame) moveEnemies();
    EXPECT_EQ(enemy().animCounter, 4);  // wrapped within "right" 0..15
}

TEST_F(EnemyTest, HitsUseClosedTwelvePixelBoxes) {
    struct Case { int scale; float dx, dy; bool hit; };
    const Case cases[] = {
        {1, 12, 0, true},  {1, 13, 0, false}, {1, 0, -12, true}, {1, 0, -13, false},
        {1, 12, 12, true}, {1, -12, 13, false}, {1, 12.9f, 0, true},
        {2, 24, 24, true}, {2, 25, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << ": " << c.dx << "," << c.dy);
        startGame(320 * c.scale, 240 * c.scale, c.scale);
        installLevel(levelFromPicture({"", "", "", "", ".....P.....", "", "", "", "", "", "", "", "", "", "A"}));
        game.play.lives = 3;
        enemy().col = 6;
        enemy().row = 5;
        enemy().offsetX = c.dx;
        enemy().offsetY = c.dy;
        checkHits();
        EXPECT_EQ(game.play.lives, c.hit ? 2 : 3);
        EXPECT_EQ(game.play.player.blink, c.hit ? 100 : 0);
    }
}

TEST_F(EnemyTest, BlinkingProtectsAndTheTenthHitEndsTheGame) {
    installLevel(levelFromPicture({"PA"}));
    enemy().col = 1;  // standing on the player
    game.play.lives = 9;
    int hits = 0;
    for (int frame = 0; frame < 11 * 100 && game.state == "gra"; ++frame) {
        const int before = game.play.lives;
        checkHits();
        if (game.play.lives != before) {
            ++hits;
            EXPECT_EQ(game.play.player.blink, 100);
        }
        // The drawing counts the blinking down; only when it reaches 0 can the
        // next hit land, and then at once.
        if (game.play.player.blink > 0) game.play.player.blink -= 1;
    }
    EXPECT_EQ(hits, 9);
    EXPECT_EQ(game.play.lives, 0);
    EXPECT_EQ(game.state, "gameover");
}

}  // namespace
}  // namespace gameplay_test
