#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "game/game_context.h"
#include "support/test_support.h"

namespace {

// Stand-in handlers: each notes that it ran and may switch the state, as the
// real screens do.
std::vector<std::string> ran;
std::map<std::string, std::string> switchTo;

template <int Row>
void recordingHandler() {
    std::string name = stateTable[Row].name;
    ran.push_back(name);
    auto next = switchTo.find(name);
    if (next != switchTo.end()) game.state = next->second;
}

class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        testing_support::startHeadless();
        std::memcpy(saved, stateTable, sizeof saved);
        installRecorders(std::make_integer_sequence<int, StateCount>());
        ran.clear();
        switchTo.clear();
    }
    void TearDown() override { std::memcpy(stateTable, saved, sizeof saved); }

    template <int... Rows>
    static void installRecorders(std::integer_sequence<int, Rows...>) {
        ((stateTable[Rows].handler = recordingHandler<Rows>), ...);
    }

    std::vector<std::string> frame() {
        ran.clear();
        runFrame();
        return ran;
    }

    StateRow saved[StateCount];
};

using Names = std::vector<std::string>;

}  // namespace

// The records' pages come after play: a game started from a table plays its
// first frame in the next frame, as a replay's does.
TEST(StateTable, NamesTheMainStatesInDispatchOrder) {
    const char* expected[StateCount] = {"init_intro", "intro",   "poziom_trudnosci",
                                        "wybierz_level", "init_game", "howtoplay",
                                        "credits", "gameover", "the_end", "gra",
                                        "records_name", "records_table"};
    for (int i = 0; i < StateCount; ++i) EXPECT_STREQ(stateTable[i].name, expected[i]);
}

TEST_F(Dispatch, SwitchToALaterRowRunsInTheSameFrame) {
    switchTo = {{"init_intro", "intro"}};
    game.state = "init_intro";
    EXPECT_EQ(frame(), (Names{"init_intro", "intro"}));
    EXPECT_EQ(frame(), (Names{"intro"}));

    switchTo = {{"wybierz_level", "init_game"}, {"init_game", "gra"}};
    game.state = "wybierz_level";
    EXPECT_EQ(frame(), (Names{"wybierz_level", "init_game", "gra"}));
    EXPECT_EQ(game.state, "gra");
}

TEST_F(Dispatch, SwitchToAnEarlierRowWaitsForTheNextFrame) {
    switchTo = {{"gra", "gameover"}};
    game.state = "gra";
    EXPECT_EQ(frame(), (Names{"gra"}));
    switchTo.clear();
    EXPECT_EQ(frame(), (Names{"gameover"}));
}

TEST_F(Dispatch, AStateSettingItsOwnNameRunsOncePerFrame) {
    switchTo = {{"credits", "credits"}};
    game.state = "credits";
    EXPECT_EQ(frame(), (Names{"credits"}));
    EXPECT_EQ(frame(), (Names{"credits"}));
}

TEST_F(Dispatch, UnknownNamesRunNothing) {
    for (const char* name : {"", "INTRO", "menu", "gra "}) {
        game.state = name;
        EXPECT_TRUE(frame().empty()) << name;
    }
}

TEST_F(Dispatch, EachFramePollsOneEventBeforeTheHandlers) {
    game.state = "intro";
    testing_support::pushKeyDown(SDLK_RETURN);
    testing_support::pushKeyDown(SDLK_a);
    frame();
    EXPECT_EQ(game.input.keys[505], 1);
    EXPECT_EQ(game.input.keys[506], 0);
    frame();
    EXPECT_EQ(game.input.keys[506], 1);
}

TEST_F(Dispatch, WindowCloseEndsTheLoopAfterTheFrame) {
    game.state = "intro";
    testing_support::pushQuit();
    EXPECT_EQ(frame(), (Names{"intro"}));
    EXPECT_FALSE(game.running);
}
