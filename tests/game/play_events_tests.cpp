// The rules reach the mixer, the pages and the continue file only by raising
// events: here they are caught instead of carried out.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/play_event_handler.h"
#include "game/enemies.h"
#include "game/play_events.h"
#include "game/play_sequence.h"
#include "game/statistics.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

std::vector<PlayEvent> raised;

void catchEvent(PlayEvent event) { raised.push_back(event); }

class PlayEventsTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        for (int index = 0; index < 60; ++index) game.play.levelStore[index] = levelFromPicture({"Pa.aA", "....X"});
        raised.clear();
    }
    void TearDown() override { wirePlayEvents(); }
};

TEST_F(PlayEventsTest, EachRuleRaisesWhatItAsksFor) {
    using Events = std::vector<PlayEvent>;
    struct Case {
        const char* name;
        void (*act)();
        Events expected;
    };
    const Case cases[] = {
        {"a new game", [] { startGameAt(0); }, {PlayEvent::StartGame}},
        {"eating a fruit",
         [] {
             game.input.keys[CODE_RIGHT] = 1;
             for (int frame = 0; frame < 8; ++frame) playFrame();
         },
         {PlayEvent::FruitEaten}},
        {"a touch with lives left",
         [] {
             game.play.lives = 3;
             game.play.enemies[0].col = game.play.player.col;
             checkHits();
         },
         {PlayEvent::PlayerTouched}},
        {"a touch on the last life",
         [] {
             game.play.lives = 0;
             game.play.enemies[0].col = game.play.player.col;
             checkHits();
         },
         {PlayEvent::PlayerTouched, PlayEvent::GameOver}},
        {"a play frame under the quit question",
         [] {
             game.play.quitQuestionOpen = true;
             playFrame();
         },
         {PlayEvent::QuitQuestionFrame}},
        {"the tenth level completed",
         [] {
             game.play.levelIndex = 9;
             levelComplete();
         },
         {PlayEvent::StatisticsBegin, PlayEvent::StartLevelUnlocked}},
        {"the last level completed",
         [] {
             game.play.levelIndex = 59;
             levelComplete();
         },
         {PlayEvent::StatisticsBegin, PlayEvent::GameWon}},
        {"the statistics over", [] { nextLevel(); }, {PlayEvent::StatisticsEnd}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        installLevel(game.play.levelStore[0]);
        game.play.quitQuestionOpen = false;
        game.play.unlockedStarts = 0;
        game.input.clearKeys();
        setPlayEventHandler(catchEvent);
        raised.clear();
        c.act();
        setPlayEventHandler(nullptr);
        EXPECT_EQ(raised, c.expected);
    }
}

TEST_F(PlayEventsTest, TheCountdownSoundsForEachStreamEverySecond) {
    installLevel(game.play.levelStore[0]);
    game.play.fruitsLeft = 0;
    setPlayEventHandler(catchEvent);
    playFrame();  // the countdown starts
    EXPECT_EQ(raised.size(), 2u);
    for (int frame = 0; frame < 25; ++frame) playFrame();
    EXPECT_EQ(raised, std::vector<PlayEvent>(4, PlayEvent::CountdownStream));
}

}  // namespace
}  // namespace gameplay_test
