// The phases of a level and the pause of the quit question.
#include <gtest/gtest.h>

#include "core/main_loop.h"
#include "frontend/starters.h"
#include "game/play_sequence.h"
#include "gameplay_fixture.h"
#include "support/opening_phases.h"

namespace gameplay_test {
namespace {

using testing_support::OpeningPhases;
using testing_support::playOpening;

class PlaySequenceTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        storeOnEveryLevel(levelFromPicture({"P.a.X", ".....", "A...B"}));
    }
};

TEST_F(PlaySequenceTest, NewGameStartsAtTheChosenLevel) {
    struct Case { int choice; int levelIndex; };
    for (const Case& c : {Case{100, 0}, Case{101, 9}, Case{102, 19}, Case{103, 29}, Case{104, 39}, Case{105, 49},
                          Case{7, 0}}) {
        game.menuChoice = c.choice;
        game.play.score = 50;
        game.play.lives = 2;
        game.play.bonusLifeCounter = 2;
        game.state = "init_game";
        initGame();
        EXPECT_EQ(game.play.levelIndex, c.levelIndex) << c.choice;
        EXPECT_EQ(game.play.lives, 9);
        EXPECT_EQ(game.play.score, 0);
        EXPECT_EQ(game.play.bonusLifeCounter, 0);
        EXPECT_EQ(game.state, "gra");
        EXPECT_EQ(game.subState, "przejscie obrazek");
    }
}

TEST_F(PlaySequenceTest, AppearPhasesLastTheirFrames) {
    game.menuChoice = 100;
    initGame();
    EXPECT_EQ(playOpening(), (OpeningPhases{{"przejscie obrazek", 26}, {"pokaz_enemy", 1}, {"fade_in_enemy", 38},
                                            {"fade_in_ja", 33}}));
    // Another frame rate changes the enemies' second and a half, not the player's 33 pictures.
    game.fps = 50;
    game.menuChoice = 100;
    initGame();
    EXPECT_EQ(playOpening(), (OpeningPhases{{"przejscie obrazek", 51}, {"pokaz_enemy", 1}, {"fade_in_enemy", 76},
                                            {"fade_in_ja", 33}}));
}

TEST_F(PlaySequenceTest, EnemiesGetTheirSparklesAndThePoolHasFourteenSlots) {
    game.menuChoice = 100;
    initGame();
    runFrames(26 + 1);  // the fade, then the enemies show up
    int busy = 0;
    for (const EffectSlot& slot : game.play.enemyEffects) busy += slot.framesLeft > 0;
    EXPECT_EQ(busy, 2);
    EXPECT_EQ(game.play.enemyEffects[0].framesLeft, 100);
    EXPECT_EQ(game.play.enemyEffects[0].emitter.originX, 0);
    EXPECT_EQ(game.play.enemyEffects[1].emitter.originX, 4 * 16);
    EXPECT_EQ(game.play.enemyEffects[1].emitter.originY, 2 * 16);
    for (int i = 0; i < 20; ++i) spawnEnemyEffect(5, 5);
    for (const EffectSlot& slot : game.play.enemyEffects) EXPECT_GT(slot.framesLeft, 0);
    stepEnemyEffects();
    drawEnemyEffects();
    EXPECT_EQ(game.play.enemyEffects[0].framesLeft, 100);
    countDownEnemyEffects();
    EXPECT_EQ(game.play.enemyEffects[0].framesLeft, 99);
    EXPECT_EQ(game.play.enemyEffects[13].framesLeft, 99);
}

TEST_F(PlaySequenceTest, PlayerSparkleStartsAtTheTileCentre) {
    game.menuChoice = 100;
    initGame();
    runFrames(26 + 1 + 38);
    ASSERT_EQ(game.subState, "fade_in_ja");
    EXPECT_EQ(game.play.playerSparkle.originX, -8 + 16);
    EXPECT_EQ(game.play.playerSparkle.originY, -8 + 16);
}

TEST_F(PlaySequenceTest, QuitQuestionPausesEverythingButPopupsAndSparkles) {
    game.menuChoice = 100;
    initGame();
    playOpening();
    runFrames(5);
    PlayState& play = game.play;
    play.scorePopups.push_back({10, 10, 150, 3});
    play.player.blink = 9;
    const int playFrames = play.playFrames;
    testing_support::pushButtonDown(12);  // A opens the question
    runFrames(1);
    ASSERT_TRUE(play.quitQuestionOpen);
    const int sparkleAge = play.playerSparkle.age;
    const float enemyXWhenOpened = play.enemies[0].offsetX;
    const int blinkWhenOpened = play.player.blink;
    runFrames(10);
    EXPECT_EQ(play.playFrames, playFrames + 1);
    EXPECT_EQ(play.enemies[0].offsetX, enemyXWhenOpened);
    EXPECT_EQ(play.player.blink, blinkWhenOpened);
    EXPECT_GT(play.playerSparkle.age, sparkleAge);
    EXPECT_EQ(play.scorePopups[0].alpha, 150 - 4 * 11);
    // "No" resumes play.
    testing_support::pushButtonUp(12);
    game.input.lockCounter = 0;
    game.menuChoice = 1;
    testing_support::pushButtonDown(12);
    runFrames(2);
    EXPECT_FALSE(play.quitQuestionOpen);
    runFrames(1);
    EXPECT_GT(play.playFrames, playFrames + 1);
    testing_support::pushButtonUp(12);
}

TEST_F(PlaySequenceTest, QuestionOpenedWhileAppearingShowsOnTheFirstPlayFrame) {
    game.menuChoice = 100;
    initGame();
    runFrames(26 + 1 + 5);
    ASSERT_EQ(game.subState, "fade_in_enemy");
    testing_support::pushButtonDown(12);
    runFrames(1);
    testing_support::pushButtonUp(12);
    EXPECT_TRUE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.subState, "fade_in_enemy");
    const auto phases = playOpening();
    EXPECT_EQ(phases.back().first, "fade_in_ja");
    EXPECT_EQ(phases.back().second, 33);
    const int playFrames = game.play.playFrames;
    runFrames(3);
    EXPECT_EQ(game.play.playFrames, playFrames);
    EXPECT_TRUE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.state, "gra");
}

TEST_F(PlaySequenceTest, RealDispatchRunsTheGameFromInitGame) {
    game.menuChoice = 101;
    game.state = "init_game";
    dispatchStates();
    EXPECT_EQ(game.state, "gra");
    EXPECT_EQ(game.play.levelIndex, 9);
    // "init_game" switched to "gra" and the play frame ran in the same dispatch.
    EXPECT_EQ(game.fader.counter, 2);
}

}  // namespace
}  // namespace gameplay_test
