#include <gtest/gtest.h>

#include <vector>

#include "game/game_context.h"
#include "platform/frame_timer.h"

namespace {

// A clock the test moves by hand, and a record of every sleep.
unsigned fakeNow = 0;
std::vector<unsigned> sleeps;
unsigned fakeTicks() { return fakeNow; }
void fakeSleep(unsigned ms) {
    sleeps.push_back(ms);
    fakeNow += ms;
}

class FrameTimerTest : public testing::Test {
protected:
    void SetUp() override {
        resetGameContext();
        game.timer.getTicks = fakeTicks;
        game.timer.sleep = fakeSleep;
        sleeps.clear();
        fakeNow = 1000;
        frameTimerSet(1000 / game.fps);
        frameTimerStart();
    }
};

}  // namespace

TEST(FrameTimerRate, PeriodAndRateFollowEachOther) {
    resetGameContext();
    struct Case {
        unsigned period;
        int fps;
    } cases[] = {{40, 25}, {16, 62}, {1000, 1}, {3, 333}, {0, 1000}};
    for (const Case& c : cases) {
        frameTimerSet(c.period);
        EXPECT_EQ(frameTimerFps(), c.fps) << c.period;
    }
    frameTimerSet(1000 / game.fps);
    EXPECT_EQ(game.timer.framePeriod, 40u);
    EXPECT_EQ(frameTimerFps(), 25);
}

TEST_F(FrameTimerTest, StartSetsTheFirstDeadlineOnePeriodAhead) {
    EXPECT_EQ(game.timer.nextDeadline, 1040u);
}

TEST_F(FrameTimerTest, ShortFrameSleepsTheRestAndKeepsTheGrid) {
    fakeNow = 1010;  // the frame took 10 ms
    frameTimerWait();
    ASSERT_EQ(sleeps, std::vector<unsigned>{30});
    EXPECT_EQ(game.timer.nextDeadline, 1080u);
    EXPECT_EQ(fakeNow, 1040u);
}

TEST_F(FrameTimerTest, OverrunRestartsTheGridWithoutSleeping) {
    fakeNow = 1040;
    frameTimerWait();  // lands on the grid: 1080 next
    sleeps.clear();
    fakeNow = 1040 + 55;  // a frame of 55 ms
    frameTimerWait();
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(game.timer.nextDeadline, 1135u);  // 40 ms on, not 25
}

TEST_F(FrameTimerTest, FrameEndingExactlyOnItsDeadlineCountsAsOverrun) {
    fakeNow = 1040;
    frameTimerWait();
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(game.timer.nextDeadline, 1080u);
}

TEST_F(FrameTimerTest, DeadlineMoreThanAFrameAheadSleepsOneFrameAtMost) {
    game.timer.nextDeadline = 5000;
    fakeNow = 1000;
    frameTimerWait();
    ASSERT_EQ(sleeps, std::vector<unsigned>{40});
    EXPECT_EQ(game.timer.nextDeadline, 1040u);
}

TEST_F(FrameTimerTest, SlowFrameIsBalancedBySleepingLessInTheSameFrame) {
    for (unsigned work : {5u, 39u, 20u, 1u}) {
        unsigned deadline = game.timer.nextDeadline;
        fakeNow = deadline - 40 + work;
        frameTimerWait();
        EXPECT_EQ(sleeps.back(), 40 - work);
        EXPECT_EQ(game.timer.nextDeadline, deadline + 40);
    }
}

TEST_F(FrameTimerTest, WrapsAroundTheTickCounter) {
    fakeNow = 0xFFFFFFF0u;
    frameTimerStart();  // deadline wraps to 0x18
    fakeNow = 0xFFFFFFF8u;
    frameTimerWait();
    // The unsigned comparison sees the deadline as passed: the grid restarts.
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(game.timer.nextDeadline, 0xFFFFFFF8u + 40);
}
