// Level completion, the statistics pages and the milestones.
#include <gtest/gtest.h>


#include "game/continue_file.h"
#include "game/statistics.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

class StatisticsTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Every slot holds a small level, so completing any index can move on to the next one.
        for (int index = 0; index < 60; ++index) game.play.levelStore[index] = levelFromPicture({"P.a.X"});
    }
    bool saved() { return continueFileExists(); }
};

TEST_F(StatisticsTest, MilestonesUnlockStartLevelsOnceAndSave) {
    struct Case { int completedIndex; int unlockedBefore; int unlockedAfter; bool writes; };
    // Completed indexes 9, 19, 29, 39 and 49 are milestones worth 1 to 5 starts. The count only
    // rises, and the file is written only when it does: 19 with 0 goes to 2 and writes, while 29
    // with 3 stays at 3.
    const Case cases[] = {
        {9, 0, 1, true},   {9, 1, 1, false},  {19, 1, 2, true}, {19, 0, 2, true},
        {29, 3, 3, false}, {39, 3, 4, true},  {49, 4, 5, true}, {49, 5, 5, false},
        {10, 0, 0, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "completing index " << c.completedIndex << " with " << c.unlockedBefore);
        // The file is removed so saved() reports only this completion.
        std::remove((media->dir() + "cont.tll").c_str());
        installLevel(game.play.levelStore[c.completedIndex], c.completedIndex);
        game.play.unlockedStarts = c.unlockedBefore;
        levelComplete();
        EXPECT_EQ(game.play.levelIndex, c.completedIndex + 1);
        EXPECT_EQ(game.play.unlockedStarts, c.unlockedAfter);
        EXPECT_EQ(saved(), c.writes);
        // Every completion here moves on to the first statistics page with a 12-frame fade.
        EXPECT_EQ(game.subState, "przejscie level stat");
        EXPECT_EQ(game.fader.frames, 12);
    }
}

TEST_F(StatisticsTest, MilestoneSaveHoldsTheNextLevelAsItStarts) {
    game.play.levelStore[10] = levelFromPicture({"..P", "b.c", "A.X"});
    installLevel(game.play.levelStore[9], 9);
    game.play.score = 321;
    game.play.lives = 4;
    game.play.bonusLifeCounter = 2;
    game.play.stepCount = 55;
    game.play.playFrames = 999;
    game.play.exitCountdown = 120;
    game.play.player.col = 5;
    game.play.maze[3][1] = 0;  // the level was cleared
    levelComplete();
    ASSERT_TRUE(saved());

    const std::string text = continueFileText();
    // The completed level is the third since the last bonus: the save holds the life it gives.
    EXPECT_EQ(text.rfind("10 0 0 0 0 0 0 0 2 321 5 ", 0), 0u) << text.substr(0, 40);
    ContinueSnapshot snapshot;
    std::string error;
    ASSERT_TRUE(parseContinueText(text, snapshot, error)) << error;
    // Picture positions appear shifted by one: b at column 0, row 1 is maze[1][2], and P at column
    // 2, row 0 is column 3, row 1.
    EXPECT_EQ(snapshot.maze[1][2], 101);
    EXPECT_EQ(snapshot.maze[3][2], 102);
    EXPECT_EQ(snapshot.player.col, 3);
    EXPECT_EQ(snapshot.player.row, 1);
    EXPECT_EQ(snapshot.player.moveDir, "none");
    EXPECT_EQ(snapshot.enemies[0].col, 1);
    EXPECT_EQ(snapshot.enemies[0].row, 3);
    EXPECT_EQ(snapshot.unlockedStarts, 1);
    // The completed level's own figures are still there for its statistics.
    EXPECT_EQ(game.play.stepCount, 55);
    EXPECT_EQ(game.play.exitCountdown, 120);

    // "Continue" from it starts the next level afresh with the game's score and lives.
    game.play.score = 0;
    game.play.unlockedStarts = 0;
    ASSERT_TRUE(loadContinueFile());
    EXPECT_EQ(game.play.levelIndex, 10);
    EXPECT_EQ(game.play.fruitsLeft, 2);
    EXPECT_EQ(game.play.exitCountdown, 0);
    EXPECT_EQ(game.play.stepCount, 0);
    EXPECT_EQ(game.play.player.col, 3);
    EXPECT_EQ(game.play.score, 321);
    // 4 lives, plus the one given by the third level since the last bonus.
    EXPECT_EQ(game.play.lives, 5);
    EXPECT_EQ(game.play.unlockedStarts, 1);
}

TEST_F(StatisticsTest, MilestoneSaveHoldsTheTallyTheLastPageLeaves) {
    // Counters 0 and 1 leave lives at 4; 2 makes this the third level, so the figures page adds
    // one. Index 19 with one start unlocked is a milestone, so each pass writes a save.
    for (int counter = 0; counter < 3; ++counter) {
        SCOPED_TRACE(counter);
        installLevel(game.play.levelStore[19], 19);
        game.play.unlockedStarts = 1;
        game.play.lives = 4;
        game.play.bonusLifeCounter = counter;
        levelComplete();
        for (int step = 1; step <= 4; ++step) statisticsStep(step);
        ContinueSnapshot saved;
        std::string error;
        ASSERT_TRUE(parseContinueText(continueFileText(), saved, error)) << error;
        EXPECT_EQ(saved.bonusLifeCounter, game.play.bonusLifeCounter);
        EXPECT_EQ(saved.lives, game.play.lives);
        EXPECT_EQ(saved.lives, counter == 2 ? 5 : 4);
    }
}

TEST_F(StatisticsTest, SixtiethLevelGoesStraightToTheEnd) {
    // Completing the last of the 60 levels skips the statistics pages.
    installLevel(game.play.levelStore[59], 59);
    game.state = "gra";
    levelComplete();
    EXPECT_EQ(game.play.levelIndex, 60);
    EXPECT_EQ(game.state, "the_end");
    EXPECT_NE(game.subState, "przejscie level stat");
}

TEST_F(StatisticsTest, EveryThirdCompletedLevelGivesALife) {
    installLevel(game.play.levelStore[0], 0);
    game.play.lives = 5;
    std::vector<int> lives;
    // Every third completion adds a life, so lives run 5, 5, 6, 6, 6, 7, 7, and seven completions
    // leave the counter at 1.
    for (int level = 0; level < 7; ++level) {
        levelComplete();
        for (int step = 1; step <= 3; ++step) statisticsStep(step);
        // Pages 1 to 3 never change lives; only page 4 gives the life.
        EXPECT_EQ(game.play.lives, lives.empty() ? 5 : lives.back()) << "before the figures of level " << level;
        statisticsStep(4);
        lives.push_back(game.play.lives);
    }
    EXPECT_EQ(lives, (std::vector<int>{5, 5, 6, 6, 6, 7, 7}));
    EXPECT_EQ(game.play.bonusLifeCounter, 1);
    // A continued game carries its counter on.
    game.play.bonusLifeCounter = 2;
    levelComplete();
    for (int step = 1; step <= 4; ++step) statisticsStep(step);
    EXPECT_EQ(game.play.lives, 8);
    // The figures page drawn again gives nothing more.
    drawStatisticsPage(4);
    EXPECT_EQ(game.play.lives, 8);
    EXPECT_EQ(game.play.bonusLifeCounter, 0);
}

TEST_F(StatisticsTest, TimeIsShownInWholeSecondsUpTo999) {
    EXPECT_STREQ(statisticsTimeText(0), "0");
    // Frames count at 25 a second, rounded down: 49 gives 1 and 24999 gives 999. 25000, which
    // would be 1000, gives the text instead.
    EXPECT_STREQ(statisticsTimeText(49), "1");
    EXPECT_STREQ(statisticsTimeText(24999), "999");
    EXPECT_STREQ(statisticsTimeText(25000), "too long...");
}

TEST_F(StatisticsTest, PagesFadeInTurnAndTheLastWaitsForAKeyOrTenSeconds) {
    installLevel(game.play.levelStore[0], 0);
    game.play.phaseTimer = 77;
    // Left at 77 to show that reaching the last page sets the timer to 0.
    levelComplete();
    // Four pages of 13 crossfade frames each (12 frames, drawn 13 times).
    const char* pages[] = {"przejscie level stat", "przejscie level stat2", "przejscie level stat3",
                           "przejscie level stat4", "przejscie level stat5"};
    for (int page = 0; page < 4; ++page) {
        for (int frame = 0; frame < 13; ++frame) {
            ASSERT_EQ(game.subState, pages[page]) << page << " frame " << frame;
            runFrames(1);
        }
    }
    ASSERT_EQ(game.subState, "przejscie level stat5");
    EXPECT_EQ(game.play.phaseTimer, 0);
    // 250 frames, ten seconds at 25 a second, keep the last page up. The 251st moves to the next
    // level's opening with a 25-frame fade.
    runFrames(250);
    EXPECT_EQ(game.subState, "przejscie level stat5");
    runFrames(1);
    EXPECT_EQ(game.subState, "przejscie obrazek");
    EXPECT_EQ(game.play.levelIndex, 1);
    EXPECT_EQ(game.play.phaseTimer, 0);
    EXPECT_EQ(game.fader.frames, 25);
}

TEST_F(StatisticsTest, KeyPressedDuringTheLastFadeEndsThePageWhenItIsIn) {
    installLevel(game.play.levelStore[0], 0);
    levelComplete();
    // 52 frames, 13 for each of four pages, reach the last page while its fade still runs.
    runFrames(13 * 4);
    ASSERT_EQ(game.subState, "przejscie level stat5");
    testing_support::pushButtonDown(12);
    // 5 plus 7 frames is 12, one short of the fade.
    runFrames(5);
    EXPECT_EQ(game.subState, "przejscie level stat5");
    runFrames(7);
    EXPECT_EQ(game.subState, "przejscie level stat5");
    runFrames(1);  // the thirteenth frame finishes the fade
    EXPECT_EQ(game.subState, "przejscie obrazek");
    // Released so the button is not left held for later tests.
    testing_support::pushButtonUp(12);
}

}  // namespace
}  // namespace gameplay_test
