// The player's walk, the passability rule and reading directions in play.
#include <gtest/gtest.h>

#include "game/maze_rules.h"
#include "game/play_sequence.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

using namespace testing_support;

// GP2X joystick buttons of the four directions and A.
constexpr int ButtonUp = 0, ButtonLeft = 2, ButtonDown = 4, ButtonRight = 6, ButtonA = 12;

class PlayerTest : public GameplayTest {
protected:
    // Player in the middle of an open cross; the fruit keeps the exit closed.
    void openCross() {
        installLevel(levelFromPicture({
            "p..............",
            "...............",
            "...............",
            "......#.#......",
            "......#.#......",
            "......#.#......",
            "...............",
            ".......P.......",
            "...............",
        }));
    }
    const Player& player() { return game.play.player; }
};

TEST_F(PlayerTest, PassabilityRule) {
    installLevel(levelFromPicture({"P"}));
    struct Case { int code; bool free; };
    const Case cases[] = {{0, true}, {1, false}, {8, false}, {15, false}, {16, false}, {17, true},
                          {50, true}, {99, true}, {100, true}, {115, true}, {116, true}, {-1, true}};
    for (const Case& c : cases) {
        game.play.maze[5][6] = c.code;
        EXPECT_EQ(canMove(5, 5, "down"), c.free) << c.code;
        EXPECT_EQ(canMove(5, 7, "up"), c.free) << c.code;
        EXPECT_EQ(canMove(4, 6, "right"), c.free) << c.code;
        EXPECT_EQ(canMove(6, 6, "left"), c.free) << c.code;
    }
    // The frame of the maze is never entered, floor or not.
    game.play.maze[0][5] = game.play.maze[16][5] = game.play.maze[5][0] = game.play.maze[5][16] = 0;
    EXPECT_FALSE(canMove(1, 5, "left"));
    EXPECT_FALSE(canMove(15, 5, "right"));
    EXPECT_FALSE(canMove(5, 1, "up"));
    EXPECT_FALSE(canMove(5, 15, "down"));
    EXPECT_TRUE(canMove(5, 5, "none"));  // the tile itself
}

TEST_F(PlayerTest, OnePressWalksAWholeTileInEightFramesAtEveryScale) {
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        startGame(320 * scale, 240 * scale, scale);
        openCross();
        pushButtonDown(ButtonRight);
        pushButtonUp(ButtonRight);
        for (int frame = 1; frame <= 8; ++frame) {
            runFrames(1);
            if (frame < 8) {
                EXPECT_EQ(player().offsetX, 2 * scale * frame);
                EXPECT_EQ(player().moveDir, "right");
            }
        }
        EXPECT_EQ(player().col, 9);
        EXPECT_EQ(player().offsetX, 0);
        EXPECT_EQ(player().moveDir, "none");
        EXPECT_EQ(game.play.stepCount, 1);
        runFrames(3);
        EXPECT_EQ(player().col, 9);
    }
}

TEST_F(PlayerTest, AnimationUsesTheBandOfTheDirection) {
    openCross();
    game.play.player.animCounter = 5;
    struct Case { int button; int bandStart; };
    for (const Case& c : {Case{ButtonDown, 32}, Case{ButtonUp, 48}, Case{ButtonLeft, 16}, Case{ButtonRight, 0}}) {
        pushButtonDown(c.button);
        pushButtonUp(c.button);
        runFrames(1);
        EXPECT_EQ(player().animCounter, c.bandStart);
        EXPECT_EQ(player().animDir, player().moveDir);
        runFrames(7);
        EXPECT_EQ(player().animCounter, c.bandStart + 7);
    }
    // Walking on in the same direction wraps within the band: 16 counts, 4 pictures.
    pushButtonDown(ButtonRight);
    pushButtonUp(ButtonRight);
    runFrames(8);
    EXPECT_EQ(player().animCounter, 15);
    pushButtonDown(ButtonRight);
    pushButtonUp(ButtonRight);
    runFrames(1);
    EXPECT_EQ(player().animCounter, 0);
}

TEST_F(PlayerTest, FirstActiveDirectionDecidesEvenWhenBlocked) {
    openCross();
    game.play.maze[8][9] = 1;  // a wall below the player
    game.input.keys[CODE_DOWN] = 1;
    game.input.keys[CODE_LEFT] = 1;
    runFrames(3);
    EXPECT_EQ(player().moveDir, "none");
    EXPECT_EQ(player().col, 8);
    EXPECT_EQ(player().offsetX, 0);
    game.input.keys[CODE_DOWN] = 0;
    runFrames(1);
    EXPECT_EQ(player().moveDir, "left");
    EXPECT_EQ(player().offsetX, -2);
}

TEST_F(PlayerTest, HeldDirectionWalksOnWithoutAPause) {
    openCross();
    game.input.keys[CODE_UP] = 1;
    runFrames(16);
    EXPECT_EQ(player().row, 6);
    EXPECT_EQ(player().offsetY, 0);
    EXPECT_EQ(game.play.stepCount, 2);
}

TEST_F(PlayerTest, TouchZonesHaveStrictBorders) {
    struct Case { int x, y; const char* direction; };
    const Case cases[] = {
        {120, 200, "down"}, {120, 40, "up"}, {200, 120, "right"}, {40, 120, "left"},
        {80, 200, "none"},  {160, 200, "none"}, {120, 160, "none"}, {120, 240, "none"},
        {81, 161, "down"},  {159, 239, "down"}, {120, 0, "none"},   {120, 80, "none"},
        {160, 120, "none"}, {240, 120, "none"}, {0, 120, "none"},   {80, 120, "none"},
        {79, 81, "left"},   {120, 120, "none"}, {40, 40, "none"},   {0, 0, "none"},
    };
    for (int scale : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " at " << c.x << "," << c.y);
            startGame(320 * scale, 240 * scale, scale);
            openCross();
            game.input.clickX = c.x * scale;
            game.input.clickY = c.y * scale;
            runFrames(1);
            EXPECT_EQ(player().moveDir, c.direction);
        }
    }
}

}  // namespace
}  // namespace gameplay_test
