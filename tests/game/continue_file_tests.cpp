// The continue file: its exact text, a faithful round trip, hostile files
// refused without harm, and saves that never lose the previous one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "game/continue_file.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

// Every one of the 60 stored levels gets the same three-row picture and slot 12 is installed, so a
// save names level index 12 and a load finds a level at whatever index a file gives; TearDown puts
// back the real file operations, which are shared global state that the fault-injection test
// replaces.
class ContinueFileTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        for (int index = 0; index < 60; ++index)
            game.play.levelStore[index] = levelFromPicture({"P.a.X", ".....", "A...B"});
        installLevel(game.play.levelStore[12], 12);
        // Runs after installLevel, so these values are the last ones set before any test saves.
        fillDistinctively();
    }
    void TearDown() override { continueFileOps = defaultContinueFileOps; }

    // Every field of the file set to a value of its own.
    void fillDistinctively() {
        PlayState& p = game.play;
        // These ten counters follow the level index in the file in exactly this order, giving the
        // expected start "12 2 104 7 17 199 58 1234 3 98765 6".
        p.bonusLifeCounter = 2;
        p.lastFruitCode = 104;
        p.comboAward = 7;
        p.phaseTimer = 17;
        p.exitCountdown = 199;
        p.stepCount = 58;
        p.playFrames = 1234;
        p.fruitsLeft = 3;
        p.score = 98765;
        p.lives = 6;
        for (int col = 0; col < 18; ++col)
            for (int row = 0; row < 18; ++row) p.maze[col][row] = (col * 31 + row * 7) % 130;
        for (int i = 0; i < EnemySlots; ++i) {
            p.enemies[i].col = 1 + i % 15;
            p.enemies[i].row = 15 - i % 15;
            // Odd slots are offset across and even slots down, so both offsets round-trip as
            // non-zero values: slot 3 gives 1.5 * 3 / 2 = 2.25 across, slot 4 gives -0.25 * 4 =
            // -1.0 down.
            p.enemies[i].offsetX = i % 2 ? 1.5f * static_cast<float>(i) / 2.0f : 0.0f;
            p.enemies[i].offsetY = i % 2 ? 0.0f : -0.25f * static_cast<float>(i);
            p.enemies[i].animCounter = 3 * i;
            static const char* const directions[5] = {"none", "left", "right", "up", "down"};
            p.enemies[i].dir = directions[i % 5];
        }
        for (int k = 0; k < EnemyKinds; ++k) {
            // Speed and chase chance alternate per kind in the file; kinds 0 to 2 give "0.500000 1
            // 1.000000 2 1.500000 3".
            p.enemySpeed[k] = k % 3 == 0 ? 0.5f : k % 3 == 1 ? 1.0f : 1.5f;
            p.chaseChance[k] = 1 + k % 9;
        }
        // These nine fields form the file's tail " 45 4 9 11 0 -6 33 up up 3", unlocked starts
        // last.
        p.player.animCounter = 45;
        p.player.framesPerDirection = 4;
        p.player.col = 9;
        p.player.row = 11;
        p.player.offsetX = 0;
        p.player.offsetY = -6;
        p.player.blink = 33;
        p.player.moveDir = "up";
        p.player.animDir = "up";
        p.unlockedStarts = 3;
    }
    std::string path() { return media->dir() + "cont.tll"; }
    // Comparing the formatted text covers every saved field at once, with floats compared at the
    // file's six decimals.
    static bool sameState(const ContinueSnapshot& a, const ContinueSnapshot& b) {
        return formatContinueText(a) == formatContinueText(b);
    }
};

TEST_F(ContinueFileTest, TextIsOneLineInTheFixedOrder) {
    ASSERT_TRUE(writeContinueFile());
    const std::string text = continueFileText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.back(), ' ');
    // rfind at position 0 is a starts-with test; the maze's first four cells follow the counters.
    EXPECT_EQ(text.rfind("12 2 104 7 17 199 58 1234 3 98765 6 0 7 14 21 ", 0), 0u) << text.substr(0, 60);
    // Enemy 1: column 2, row 14, offsets 0.75 and 0, counter 3, "left".
    EXPECT_NE(text.find(" 2 14 0.750000 0.000000 3 left "), std::string::npos);
    EXPECT_NE(text.find(" 0.500000 1 1.000000 2 1.500000 3 "), std::string::npos);
    const std::string tail = " 45 4 9 11 0 -6 33 up up 3";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Two saves of an unchanged game are the same file.
    ASSERT_TRUE(writeContinueFile());
    EXPECT_EQ(continueFileText(), text);
    // A finished save leaves no temporary ".new" file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
}

TEST_F(ContinueFileTest, RoundTripRestoresEveryField) {
    // Taken before the write, so it is the state being saved, not one read back.
    const ContinueSnapshot written = snapshotOfPlay();
    ASSERT_TRUE(writeContinueFile());
    ASSERT_TRUE(continueFileExists());
    const std::string saved = continueFileText();

    // A fresh program, finding the saved file in its media folder.
    startGame(320, 240, 1);
    media->write("cont.tll", saved);
    for (int index = 0; index < 60; ++index)
        game.play.levelStore[index] = levelFromPicture({"P.a.X", ".....", "A...B"});
    ASSERT_TRUE(continueFileExists());
    ASSERT_TRUE(loadContinueFile());
    const ContinueSnapshot read = snapshotOfPlay();
    EXPECT_EQ(formatContinueText(read), formatContinueText(written));
    EXPECT_EQ(game.play.levelIndex, 12);
    EXPECT_EQ(game.play.enemies[3].offsetX, 2.25f);
    EXPECT_EQ(game.play.enemies[4].offsetY, -1.0f);
    EXPECT_EQ(game.play.player.moveDir, "up");
    EXPECT_EQ(game.play.unlockedStarts, 3);
    EXPECT_EQ(game.play.maze[17][17], (17 * 31 + 17 * 7) % 130);
}

TEST_F(ContinueFileTest, MissingFileIsNotThere) {
    // SetUp writes no file, so the media folder has none.
    EXPECT_FALSE(continueFileExists());
}

struct HostileFile {
    const char* what;
    std::string (*make)(const std::string& good);
    // A fragment that the single line on stderr must contain, such as the offending word or field.
    const char* expectedInMessage;
};

std::string replaceAt(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Only the first match is replaced; when the pattern is absent the text comes back unchanged,
    // and the test's check that the bad text differs from the good one catches that.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
std::string replaceTail(const std::string& text, const std::string& tail) {
    // Cuts at the last " 45 4 9 11 ", where the player's fields begin, and appends a changed tail.
    return text.substr(0, text.rfind(" 45 4 9 11 ")) + tail;
}

// "12" + t.substr(2) style entries swap the two-character level index for another first item; "cut
// in the maze" stops 200 characters in, inside the cell values.
const HostileFile HostileFiles[] = {
    {"empty", [](const std::string&) { return std::string(); }, "ends before level index"},
    {"cut in the maze", [](const std::string& t) { return t.substr(0, 200); }, "ends before maze cell"},
    {"cut before the last item", [](const std::string& t) { return t.substr(0, t.size() - 2); }, "unlocked"},
    {"level index 60", [](const std::string& t) { return "60" + t.substr(2); }, "level index 60"},
    {"negative level index", [](const std::string& t) { return "-1" + t.substr(2); }, "level index -1"},
    {"letters in a number", [](const std::string& t) { return "12x" + t.substr(2); }, "12x"},
    {"number beyond int", [](const std::string& t) { return "99999999999" + t.substr(2); }, "99999999999"},
    {"negative lives", [](const std::string& t) { return replaceAt(t, " 98765 6 ", " 98765 -6 "); }, "lives -6"},
    {"negative score", [](const std::string& t) { return replaceAt(t, " 98765 6 ", " -5 6 "); }, "score -5"},
    {"score about to overflow",
     [](const std::string& t) { return replaceAt(t, " 98765 6 ", " 2147483600 6 "); }, "score 2147483600"},
    {"bonus counter 3", [](const std::string& t) { return replaceAt(t, "12 2 104", "12 3 104"); }, "bonus life counter 3"},
    {"word of 250 characters",
     [](const std::string& t) { return replaceAt(t, " 3 left ", " 3 " + std::string(250, 'l') + " "); },
     "longer than 249"},
    {"unknown direction", [](const std::string& t) { return replaceAt(t, " 3 left ", " 3 sideways "); }, "sideways"},
    {"enemy outside the maze",
     [](const std::string& t) { return replaceAt(t, " 2 14 0.750000 ", " 2 16 0.750000 "); }, "enemy 1 row 16"},
    {"enemy offset past a tile",
     [](const std::string& t) { return replaceAt(t, " 2 14 0.750000 ", " 2 14 16.500000 "); }, "enemy 1 x offset"},
    {"not a number offset", [](const std::string& t) { return replaceAt(t, " 2 14 0.750000 ", " 2 14 nan "); }, "nan"},
    {"speed too fast", [](const std::string& t) { return replaceAt(t, " 1.500000 3 ", " 2.000000 3 "); }, "speed"},
    {"speed too slow", [](const std::string& t) { return replaceAt(t, " 0.500000 1 ", " 0.400000 1 "); }, "speed"},
    {"chase 10", [](const std::string& t) { return replaceAt(t, " 1.500000 3 ", " 1.500000 10 "); }, "chase"},
    {"chase 0", [](const std::string& t) { return replaceAt(t, " 0.500000 1 ", " 0.500000 0 "); }, "chase"},
    {"player in column 0", [](const std::string& t) { return replaceTail(t, " 45 4 0 11 0 -6 33 up up 3"); }, "player column 0"},
    {"player offset off the step",
     [](const std::string& t) { return replaceTail(t, " 45 4 9 11 0 -5 33 up up 3"); }, "player y offset"},
    {"player offset a whole tile",
     [](const std::string& t) { return replaceTail(t, " 45 4 9 11 16 0 33 up up 3"); }, "player x offset"},
    {"player direction", [](const std::string& t) { return replaceTail(t, " 45 4 9 11 0 -6 33 north up 3"); }, "north"},
    {"six unlocked starts", [](const std::string& t) { return replaceTail(t, " 45 4 9 11 0 -6 33 up up 6"); }, "unlocked start levels 6"},
    {"text after the end", [](const std::string& t) { return t + " 7"; }, "after the last item"},
};

TEST_F(ContinueFileTest, HostileFilesAreIgnoredWholeAndKept) {
    ASSERT_TRUE(writeContinueFile());
    const std::string good = continueFileText();
    for (const HostileFile& hostile : HostileFiles) {
        SCOPED_TRACE(hostile.what);
        const std::string bad = hostile.make(good);
        ASSERT_NE(bad, good);
        // Each bad file replaces the good one before the load is tried.
        media->write("cont.tll", bad);
        // Something else is in play; none of it may change.
        installLevel(game.play.levelStore[3], 3);
        game.play.score = 11;
        const ContinueSnapshot before = snapshotOfPlay();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadContinueFile());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(path()), std::string::npos) << message;
        EXPECT_NE(message.find(hostile.expectedInMessage), std::string::npos) << message;
        // Exactly one line, naming both the file and the reason.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_TRUE(sameState(before, snapshotOfPlay()));
        // A refused file is left on disk as it was.
        EXPECT_EQ(continueFileText(), bad);
    }
}

TEST_F(ContinueFileTest, EmptyEnemySlotsMayHoldAnyTile) {
    // Slots without an enemy keep whatever tile the level gives them.
    game.play.enemies[9].col = 0;
    game.play.enemies[9].row = 0;
    // Slot 9 gets tile (0, 0) and an offset far past a tile, values a filled slot would be refused
    // for.
    game.play.enemies[9].offsetX = 100.0f;
    ASSERT_TRUE(writeContinueFile());
    EXPECT_TRUE(loadContinueFile());
}

TEST_F(ContinueFileTest, SaveOfAFinishedLevelUnderTheNextIndexLoads) {
    // Written at a milestone the plain way: the finished level's grid and
    // enemies under the next level's index. Its slots 4 and 5 were empty, one
    // at the level file's (0, 0) and one further off; the next level fills them.
    LevelRecord finished = levelFromPicture({"P.a.X", ".....", "A...B"});
    // Slot 5 of the finished level is moved to a tile outside the maze.
    finished.slots[5] = {-7, 99, 0};
    const LevelRecord next = levelFromPicture({"P.a.X", ".C..D", "A...B"});
    game.play.levelStore[9] = finished;
    game.play.levelStore[10] = next;
    struct Case { const char* what; const char* emptySlotDirection; bool loads; };
    for (const Case& c : {Case{"as written", "none", true}, Case{"walking off the maze", "left", false}}) {
        SCOPED_TRACE(c.what);
        installLevel(finished, 9);
        // A changed cell that the load must keep rather than take from the next level's picture.
        game.play.maze[3][1] = 0;
        // Enemy 2 comes from an empty slot; "none" loads, while "left" is refused with "enemy 2
        // column 0".
        game.play.enemies[2].dir = c.emptySlotDirection;
        game.play.levelIndex = 10;
        game.play.unlockedStarts = 1;
        const ContinueSnapshot written = snapshotOfPlay();
        media->write("cont.tll", formatContinueText(written));
        // Another level and no unlocked starts before the load, so the checks below see only what
        // the file restored.
        installLevel(game.play.levelStore[3], 3);
        game.play.unlockedStarts = 0;

        testing::internal::CaptureStderr();
        EXPECT_EQ(loadContinueFile(), c.loads);
        const std::string message = testing::internal::GetCapturedStderr();
        if (!c.loads) {
            EXPECT_NE(message.find("enemy 2 column 0"), std::string::npos) << message;
            // A refused file leaves the unlocked starts untouched.
            EXPECT_EQ(game.play.unlockedStarts, 0);
            continue;
        }
        EXPECT_EQ(message, "");
        EXPECT_EQ(game.play.levelIndex, 10);
        EXPECT_EQ(game.play.unlockedStarts, 1);
        EXPECT_EQ(game.play.maze[3][1], 0);
        // Enemies of slots used in both levels stay where they stood.
        EXPECT_EQ(game.play.enemies[0].col, 1);
        EXPECT_EQ(game.play.enemies[0].row, 3);
        EXPECT_EQ(game.play.enemies[1].col, 5);
        // The others start from the next level's start tiles.
        EXPECT_EQ(game.play.enemies[2].col, next.slots[4].col);
        EXPECT_EQ(game.play.enemies[2].row, next.slots[4].row);
        EXPECT_EQ(game.play.enemies[3].col, next.slots[5].col);
        EXPECT_EQ(game.play.enemies[3].row, next.slots[5].row);
        EXPECT_EQ(game.play.enemies[3].offsetX, 0.0f);
    }
}

// Fault injection: each step of a save fails in turn.
int failingInt(FILE*) { errno = EIO; return -1; }
size_t failingWrite(const void*, size_t, size_t, FILE*) { errno = ENOSPC; return 0; }
FILE* failingOpen(const char*, const char*) { errno = EACCES; return nullptr; }
int failingRename(const char*, const char*) { errno = EXDEV; return -1; }
// Closes the file for real so no handle is left open, then reports failure.
int realClose(FILE* file) { std::fclose(file); errno = EIO; return -1; }

TEST_F(ContinueFileTest, FailedSaveKeepsThePreviousOne) {
    ASSERT_TRUE(writeContinueFile());
    const std::string previous = continueFileText();
    // A different score, so a save that gets through would change the file's text.
    game.play.score = 5;  // a different game to save

    struct Step { const char* name; void (*inject)(ContinueFileOps&); };
    const Step steps[] = {
        {"create", [](ContinueFileOps& ops) { ops.open = failingOpen; }},
        {"write", [](ContinueFileOps& ops) { ops.write = failingWrite; }},
        {"flush", [](ContinueFileOps& ops) { ops.flush = failingInt; }},
        {"sync", [](ContinueFileOps& ops) { ops.sync = failingInt; }},
        {"close", [](ContinueFileOps& ops) { ops.close = realClose; }},
        {"rename", [](ContinueFileOps& ops) { ops.rename = failingRename; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Starting from the real operations each time makes exactly one step fail.
        continueFileOps = defaultContinueFileOps;
        step.inject(continueFileOps);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeContinueFile());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(path()), std::string::npos) << message;
        EXPECT_NE(message.find(step.name), std::string::npos) << message;
        // The earlier save survives every failed step untouched, and no temporary file remains.
        EXPECT_EQ(continueFileText(), previous);
        EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
    }
    continueFileOps = defaultContinueFileOps;
    // With the real operations back, the save goes through and the file now holds the new game.
    EXPECT_TRUE(writeContinueFile());
    EXPECT_NE(continueFileText(), previous);
}

}  // namespace
}  // namespace gameplay_test
