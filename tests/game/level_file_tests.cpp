// Reading the level file: the format, and files that must be refused whole.
#include <gtest/gtest.h>

#include "game/level_setup.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

class LevelFileTest : public GameplayTest {
protected:
    LevelRecord sample() {
        LevelRecord level = levelFromPicture({
            "P.a#...........",
            "...#......A....",
            "...#...........",
            "..............X",
        });
        level.tiles[0][0] = 107;  // a fruit in the unreachable border
        level.tiles[3][9] = 16;
        level.tiles[9][3] = 50;
        level.slots[16] = {-4, 99, 12};  // the spare slot carries anything
        return level;
    }
    // A marker level in the store, to see that a refused file changes nothing.
    void markStore() {
        game.play.levelStore[7].tiles[5][5] = 4242;
    }
    bool storeUntouched() { return game.play.levelStore[7].tiles[5][5] == 4242; }
};

TEST_F(LevelFileTest, ReadsEveryLevelInColumnOrder) {
    std::vector<LevelRecord> levels(3);
    levels[0] = sample();
    levels[1].slots[0] = {15, 15, 0};
    levels[1].slots[1] = {1, 1, 0};
    levels[2] = sample();
    levels[2].slots[5] = {4, 4, 10};
    media->write("data.lvl", levelFileText(levels));

    ASSERT_TRUE(loadLevels(game.mediaDir, "data.lvl"));
    const LevelRecord& first = game.play.levelStore[0];
    EXPECT_EQ(first.tiles[3][1], 100);  // picture row 1, column 3
    EXPECT_EQ(first.tiles[4][1], 1);
    EXPECT_EQ(first.tiles[0][0], 107);
    EXPECT_EQ(first.tiles[3][9], 16);
    EXPECT_EQ(first.tiles[9][3], 50);
    EXPECT_EQ(first.slots[0].col, 1);
    EXPECT_EQ(first.slots[1].col, 15);
    EXPECT_EQ(first.slots[1].row, 4);
    EXPECT_EQ(first.slots[2].kind, 1);
    EXPECT_EQ(first.slots[2].col, 11);
    EXPECT_EQ(first.slots[16].row, 99);
    EXPECT_EQ(game.play.levelStore[1].slots[0].col, 15);
    EXPECT_EQ(game.play.levelStore[2].slots[5].kind, 10);
    EXPECT_EQ(game.play.levelStore[99].slots[0].col, 0);
}

TEST_F(LevelFileTest, MissingFileIsReportedAndRefused) {
    markStore();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadLevels(game.mediaDir, "data.lvl"));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("data.lvl"), std::string::npos) << message;
    EXPECT_TRUE(storeUntouched());
}

TEST_F(LevelFileTest, UnplayableLevelsNeedOnlyTheFormat) {
    std::vector<LevelRecord> levels(61);
    for (int i = 0; i < 60; ++i) levels[i] = sample();
    levels[60].slots[3].kind = 77;  // beyond level 60 nothing is ever placed
    media->write("data.lvl", levelFileText(levels));
    EXPECT_TRUE(loadLevels(game.mediaDir, "data.lvl"));
}

struct DamagedFile {
    const char* what;
    std::string (*damage)(std::string text);
    const char* expectedInMessage;
};

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

const DamagedFile DamagedFiles[] = {
    {"empty", [](std::string) { return std::string(); }, "empty"},
    {"truncated inside the tiles", [](std::string t) { return t.substr(0, t.size() / 2); }, "ends"},
    {"missing the last number", [](std::string t) { return t.substr(0, t.find_last_not_of(" \n")); }, "level 100"},
    {"header word of 40 characters",
     [](std::string t) { return replaceFirst(t, "grovetide-levels", std::string(40, 'h')); }, "header"},
    {"level word of 40 characters",
     [](std::string t) { return replaceFirst(t, "level3\n", std::string(40, 'w') + "\n"); }, "level 3"},
    {"number with trailing letters", [](std::string t) { return replaceFirst(t, "\n1 1 0\n", "\n1 1x 0\n"); }, "1x"},
    {"number too large for an int",
     [](std::string t) { return replaceFirst(t, "\n1 1 0\n", "\n1 99999999999 0\n"); }, "99999999999"},
    {"player start in column 0", [](std::string t) { return replaceFirst(t, "\n1 1 0\n", "\n0 1 0\n"); }, "player start"},
    {"exit start in row 16", [](std::string t) { return replaceFirst(t, "\n15 4 0\n", "\n15 16 0\n"); }, "exit"},
    {"enemy start outside the maze", [](std::string t) { return replaceFirst(t, "\n11 2 1\n", "\n11 0 1\n"); }, "enemy 0"},
    {"enemy kind 11", [](std::string t) { return replaceFirst(t, "\n11 2 1\n", "\n11 2 11\n"); }, "kind 11"},
    {"negative enemy kind", [](std::string t) { return replaceFirst(t, "\n11 2 1\n", "\n11 2 -1\n"); }, "kind -1"},
};

TEST_F(LevelFileTest, DamagedFilesAreRefusedWhole) {
    std::vector<LevelRecord> levels(60, sample());
    const std::string good = levelFileText(levels);
    for (const DamagedFile& damaged : DamagedFiles) {
        SCOPED_TRACE(damaged.what);
        media->write("data.lvl", damaged.damage(good));
        markStore();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadLevels(game.mediaDir, "data.lvl"));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("data.lvl"), std::string::npos) << message;
        EXPECT_NE(message.find(damaged.expectedInMessage), std::string::npos) << message;
        EXPECT_TRUE(storeUntouched());
    }
}

}  // namespace
}  // namespace gameplay_test
