// Setting up a level from the store.
#include <gtest/gtest.h>

#include "game/level_setup.h"
#include "gameplay_fixture.h"
#include "platform/random.h"

namespace gameplay_test {
namespace {

using testing_support::readPixel;

class LevelSetupTest : public GameplayTest {};

const std::vector<std::string> SmallLevel = {
    "P.a#...........",
    "...#......A....",
    "...#....B......",
    "..............X",
};

TEST_F(LevelSetupTest, BackgroundAndWallStyleFollowTheLevelNumber) {
    struct Case { int index; int background; int wallStyle; };
    // The chapters are 9, 9, 9, 11, 7 and 9 levels long; wall styles start at 1.
    const Case cases[] = {{0, 1, 1},  {5, 1, 0},  {6, 1, 1},  {8, 1, 3},  {9, 2, 4},  {17, 2, 0},
                          {18, 3, 1}, {26, 3, 3}, {27, 4, 4}, {37, 4, 2}, {38, 5, 3}, {44, 5, 3},
                          {45, 6, 4}, {53, 6, 0}, {54, 7, 1}, {59, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        installLevel(levelFromPicture(SmallLevel), c.index);
        Uint8 r, g, b;
        readPixel(game.sprites.background.surface, 3, 3, r, g, b);
        const Uint32 expected = backgroundColour(c.background);
        EXPECT_NEAR(r, (expected >> 16) & 0xff, 8);
        EXPECT_NEAR(g, (expected >> 8) & 0xff, 8);
        readPixel(game.sprites.walls.surface, 3, 3, r, g, b);
        EXPECT_NEAR(r, 20 + c.wallStyle * 40, 8);
        readPixel(game.sprites.wallShadows.surface, 3, 3, r, g, b);
        EXPECT_NEAR(g, 20 + c.wallStyle * 40, 8);
        EXPECT_EQ(game.sprites.walls.frameWidth, 16.0f);
        EXPECT_EQ(game.sprites.wallShadows.frameHeight, 16.0f);
    }
}

TEST_F(LevelSetupTest, MusicFollowsTheLevelNumberModuloFive) {
    const char* expected[] = {"fruit.mod", "fruits2.mod", "fruits4.mod", "fruits5.mod", "fruits6.mod"};
    for (int index : {0, 1, 2, 3, 4, 5, 13, 59}) {
        EXPECT_STREQ(levelMusicFile(index), expected[index % 5]) << index;
    }
}

TEST_F(LevelSetupTest, WallLooksTakeOneRandomNumberPerCellInColumnOrder) {
    seedRandom(1234);
    installLevel(levelFromPicture(SmallLevel));
    seedRandom(1234);
    for (int col = 0; col < 16; ++col) {
        for (int row = 0; row < 16; ++row) {
            ASSERT_EQ(game.play.wallVariant[col][row], (nextRandom() % 4) * 16) << col << "," << row;
        }
    }
    // The same level set up again looks different.
    int before[16][16];
    for (int col = 0; col < 16; ++col)
        for (int row = 0; row < 16; ++row) before[col][row] = game.play.wallVariant[col][row];
    setupLevel();
    int differing = 0;
    for (int col = 0; col < 16; ++col)
        for (int row = 0; row < 16; ++row) differing += before[col][row] != game.play.wallVariant[col][row];
    EXPECT_GT(differing, 0);
}

TEST_F(LevelSetupTest, EveryFruitCodeInAllCellsCounts) {
    LevelRecord level = levelFromPicture(SmallLevel);  // one fruit inside the maze
    level.tiles[0][0] = 100;   // row and column 0 count although nobody reaches them
    level.tiles[0][9] = 115;
    level.tiles[9][0] = 99;    // just outside the fruit codes
    level.tiles[9][9] = 116;
    installLevel(level);
    EXPECT_EQ(game.play.fruitsLeft, 3);
}

TEST_F(LevelSetupTest, FiguresStartOnTheirTilesStandingAndCountersReset) {
    PlayState& play = game.play;
    play.stepCount = 7;
    play.playFrames = 99;
    play.exitCountdown = 12;
    play.comboAward = 3;
    play.lastFruitCode = 104;
    play.phaseTimer = 40;
    play.player.blink = 30;
    play.player.offsetX = 6;
    play.player.moveDir = "left";
    play.player.animCounter = 37;
    play.enemies[0].offsetY = 3.5f;
    play.enemies[0].dir = "up";
    play.enemies[0].animCounter = 50;
    play.scorePopups.resize(20);
    const size_t capacity = play.scorePopups.capacity();
    play.maze[16][3] = 9;
    game.input.keys[CODE_DOWN] = 1;

    installLevel(levelFromPicture(SmallLevel));

    EXPECT_EQ(play.player.col, 1);
    EXPECT_EQ(play.player.row, 1);
    EXPECT_EQ(play.player.offsetX, 0);
    EXPECT_EQ(play.player.blink, 0);
    EXPECT_EQ(play.player.moveDir, "none");
    EXPECT_EQ(play.player.animDir, "none");
    EXPECT_EQ(play.player.animCounter, 37);  // the walk animation carries on
    EXPECT_EQ(play.enemies[0].col, 11);
    EXPECT_EQ(play.enemies[0].row, 2);
    EXPECT_EQ(play.enemies[0].offsetY, 0.0f);
    EXPECT_EQ(play.enemies[0].dir, "none");
    EXPECT_EQ(play.enemies[0].animCounter, 50);
    EXPECT_EQ(play.enemies[1].col, 9);
    EXPECT_EQ(play.enemies[5].col, 0);  // empty slots are placed too
    for (int value : {play.stepCount, play.playFrames, play.exitCountdown, play.comboAward, play.lastFruitCode,
                      play.phaseTimer, play.maze[16][3]})
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(play.scorePopups.empty());
    EXPECT_EQ(play.scorePopups.capacity(), capacity);
    EXPECT_EQ(game.input.key(CODE_DOWN), 0);
}

TEST_F(LevelSetupTest, ExitSmokeSitsHalfATileBeforeTheExitAtEveryScale) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        startGame(320 * scale, 240 * scale, scale);
        installLevel(levelFromPicture(SmallLevel));  // exit on column 15, row 4
        EXPECT_EQ(game.play.exitSmoke.originX, 14 * 16 * scale - 8 * scale);
        EXPECT_EQ(game.play.exitSmoke.originY, 3 * 16 * scale - 8 * scale);
        EXPECT_EQ(game.play.exitSmoke.age, 0);
        EXPECT_EQ(game.play.exitSmoke.spreadX, 16 * scale);
    }
}

TEST_F(LevelSetupTest, PlayNeverChangesTheStoredLevel) {
    installLevel(levelFromPicture(SmallLevel));
    game.play.maze[3][1] = 0;
    game.play.fruitsLeft = 0;
    setupLevel();
    EXPECT_EQ(game.play.maze[3][1], 100);
    EXPECT_EQ(game.play.fruitsLeft, 1);
}

}  // namespace
}  // namespace gameplay_test
