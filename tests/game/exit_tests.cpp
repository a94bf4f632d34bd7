// The exit countdown and the two ways a level ends.
#include <gtest/gtest.h>

#include "game/exit.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

class ExitTest : public GameplayTest {
protected:
    // The player stands two tiles left of the exit; the only fruit lies between them.
    void corridor(bool withFruit) {
        installLevel(levelFromPicture({
            withFruit ? "P.aX..........." : "P..X...........",
        }));
    }
    // The number of levels the game has advanced past startIndex.
    int levelsCompleted(int startIndex) { return game.play.levelIndex - startIndex; }
};

// The first play frame with no fruit left sets the countdown to 250 and the animation timer to 0.
// Each later frame takes one from the countdown and adds one to the timer.
TEST_F(ExitTest, CountdownStartsOnTheFirstPlayFrameWithoutFruits) {
    corridor(false);
    runFrames(1);
    EXPECT_EQ(game.play.exitCountdown, 250);
    EXPECT_EQ(game.play.phaseTimer, 0);
    runFrames(1);
    EXPECT_EQ(game.play.exitCountdown, 249);
    EXPECT_EQ(game.play.phaseTimer, 1);
}

// One frame starts the countdown at 250 and 248 more bring it to 2. The next frame, at 1,
// completes the level exactly once; the score stays 30 because the player is not on the exit.
TEST_F(ExitTest, RunningOutCompletesOnceWithoutScoreAtOne) {
    corridor(false);
    game.play.score = 30;
    runFrames(1);   // countdown starts at 250
    runFrames(248); // down to 2
    EXPECT_EQ(game.play.exitCountdown, 2);
    EXPECT_EQ(game.play.levelIndex, 0);
    runFrames(1);
    EXPECT_EQ(game.play.exitCountdown, 1);
    EXPECT_EQ(game.play.levelIndex, 1);
    EXPECT_EQ(game.play.score, 30);
    EXPECT_EQ(game.subState, "przejscie level stat");
}

// With the player on the exit and the countdown at 2, one frame drops it to 1 and scores the 1
// left, so the level completes with a score of 1.
TEST_F(ExitTest, ReachingTheExitOnTheLastFrameScoresOneAndCompletesOnce) {
    corridor(false);
    game.play.player.col = 4;  // on the exit already
    game.play.exitCountdown = 2;
    game.play.fruitsLeft = 0;
    runFrames(1);
    EXPECT_EQ(game.play.exitCountdown, 1);
    EXPECT_EQ(game.play.score, 1);
    EXPECT_EQ(game.play.levelIndex, 1);
}

// Holding right for 24 frames brings the player from column 1 onto the exit at column 4. With a
// fruit still left, no countdown starts and the level stays.
TEST_F(ExitTest, CrossingTheExitBeforeTheLastFruitDoesNothing) {
    installLevel(levelFromPicture({"P..X..a........"}));
    game.input.keys[CODE_RIGHT] = 1;
    runFrames(8 * 3);
    EXPECT_EQ(game.play.player.col, 4);
    EXPECT_EQ(game.play.exitCountdown, 0);
    EXPECT_EQ(game.play.levelIndex, 0);
}

// Slot 1 is overwritten so that the exit sits on the fruit's tile at column 2, row 1. Eating the
// fruit scores 1, the next frame starts the countdown at 250, and the frame after that scores the
// 249 left, giving 250.
TEST_F(ExitTest, LastFruitOnTheExitPaysTheFullBonusLessOne) {
    installLevel(levelFromPicture({"Pa............."}));
    game.play.levelStore[0].slots[1] = {2, 1, 0};  // the exit under the fruit
    game.input.keys[CODE_RIGHT] = 1;
    runFrames(8);  // arrives and eats the last fruit
    game.input.keys[CODE_RIGHT] = 0;
    EXPECT_EQ(game.play.score, 1);
    EXPECT_EQ(game.play.fruitsLeft, 0);
    runFrames(1);  // the countdown starts
    EXPECT_EQ(game.play.exitCountdown, 250);
    EXPECT_EQ(game.play.levelIndex, 0);
    runFrames(1);
    EXPECT_EQ(game.play.levelIndex, 1);
    EXPECT_EQ(game.play.score, 1 + 249);
    EXPECT_EQ(game.play.exitCountdown, 249);
}

TEST_F(ExitTest, StreamsRestartEveryTwentyFiveFramesAndTheExitAnimationLoops) {
    corridor(false);
    runFrames(1);
    std::vector<int> restarts;
    std::vector<int> animation;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1);
        // An age of 1 marks a stream that has just restarted: the first time at 249, then 225,
        // then every 25 frames.
        if (game.play.streams[0].age == 1) restarts.push_back(game.play.exitCountdown);
        animation.push_back(game.play.phaseTimer);
    }
    EXPECT_EQ(restarts, (std::vector<int>{249, 225, 200, 175, 150}));
    EXPECT_EQ(animation[0], 1);
    EXPECT_EQ(animation[48], 49);
    // The timer counts up to 49 and then wraps to 6, looping over 44 values, as frames 49 and 93
    // show.
    EXPECT_EQ(animation[49], 6);
    EXPECT_EQ(animation[92], 49);
    EXPECT_EQ(animation[93], 6);
}

TEST_F(ExitTest, StreamsStartAndSweepByScreenLayout) {
    // Streams start and sweep; the digit of the second frame (t = 24) sits
    // between its two margins at its height.
    struct Case { int width, height, scale; int x0, y0, x1, y1; int dx, dy; int digitY, left, right; };
    // In the three wider layouts stream 0 starts at the bottom edge and rises while stream 1
    // starts at the top and falls. In the 400x320 case stream 0 starts at the right edge and moves
    // left while stream 1 moves right. digitY is half the height less 72, times the scale.
    const Case cases[] = {
        {320, 240, 1, 241, 240, 320, 0, 0, 20, 120 - 72, 240, 320},
        {640, 480, 2, 482, 480, 640, 0, 0, 40, (120 - 72) * 2, 480, 640},
        {480, 272, 1, 361, 272, 480, 0, 0, 22, 136 - 72, 360, 480},
        {400, 320, 1, 400, 241, 0, 300, 33, 0, 232, 20, 400 - 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        startGame(c.width, c.height, c.scale);
        corridor(false);
        runFrames(1);
        ParticleEmitter& s0 = game.play.streams[0];
        ParticleEmitter& s1 = game.play.streams[1];
        EXPECT_EQ(s0.originX, c.x0);
        EXPECT_EQ(s0.originY, c.y0);
        EXPECT_EQ(s1.originX, c.x1);
        EXPECT_EQ(s1.originY, c.y1);
        runFrames(1);
        EXPECT_EQ(s0.originX, c.x0 - c.dx);
        EXPECT_EQ(s0.originY, c.y0 - c.dy);
        EXPECT_EQ(s1.originX, c.x1 + c.dx);
        EXPECT_EQ(s1.originY, c.y1 + c.dy);
        const BitmapFont& digits = game.fonts.digits;
        EXPECT_EQ(digits.y, static_cast<float>(c.digitY));
        EXPECT_GE(digits.x, static_cast<float>(c.left));
        EXPECT_LE(digits.x + digits.boxWidth, static_cast<float>(c.right));
        EXPECT_NEAR(digits.x - c.left, c.right - (digits.x + digits.boxWidth), 1.0f);
    }
}

}  // namespace
}  // namespace gameplay_test
