// The records file: a faithful round trip, the place a score takes, and a
// damaged file named, set aside whole and replaced by a fresh table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_context.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

RecordEntry entry(const char* name, int score, int level, const char* recording = "") {
    RecordEntry e;
    e.name = name;
    e.score = score;
    e.level = level;
    e.date = "2026-12-17";
    e.recording = recording;
    return e;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RecordsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameContext();
        game.mediaDirString = folder.dir();
    }
    testing_support::TempDir folder;
};

TEST_F(RecordsFileTest, SavedTablesReadBackAsTheyWere) {
    RecordsTable table;
    table.lastName = "ANNA B";
    table.skills[0] = {entry("ANNA B", 1520, 7, "record-20261217-011502.rec"), entry("Z9", 1520, 60)};
    table.skills[2] = {entry("WON", 99999, RecordEntry::AllLevels, "record-20261218-093000-2.rec")};
    ASSERT_TRUE(saveRecords(table));
    EXPECT_FALSE(fs::exists(folder.path() / "records.tll.new"));
    EXPECT_EQ(fileText(folder.path() / "records.tll"),
              "grovetide-records 1\nlast ANNA B\n"
              "entry easy 1520 7 2026-12-17 record-20261217-011502.rec ANNA B\n"
              "entry easy 1520 60 2026-12-17 - Z9\n"
              "entry hard 99999 all 2026-12-17 record-20261218-093000-2.rec WON\n");
    const RecordsTable read = loadRecords();
    EXPECT_EQ(formatRecords(read), formatRecords(table));
    EXPECT_EQ(levelText(read.skills[2][0]), "all 60");
    EXPECT_EQ(read.skills[0][1].recording, "");
}

// The mark of the save whose game made its entry comes in format 2; a table
// without one stays format 1, as older games read it.
TEST_F(RecordsFileTest, AnEnteredSaveIsKeptInFormatTwo) {
    RecordsTable table;
    table.lastName = "ANN";
    table.skills[1] = {entry("ANN", 300, 4)};
    table.enteredSave = saveMark("3 0 0 0 1 the continue file");
    EXPECT_EQ(table.enteredSave.size(), 16u);
    EXPECT_NE(table.enteredSave, saveMark("3 0 0 0 1 the continue file, later"));
    EXPECT_EQ(table.enteredSave, saveMark("3 0 0 0 1 the continue file"));
    ASSERT_TRUE(saveRecords(table));
    EXPECT_EQ(fileText(folder.path() / "records.tll"), "grovetide-records 2\nlast ANN\nentered " + table.enteredSave +
                                                           "\nentry medium 300 4 2026-12-17 - ANN\n");
    EXPECT_EQ(loadRecords().enteredSave, table.enteredSave);
    table.enteredSave.clear();
    ASSERT_TRUE(saveRecords(table));
    EXPECT_EQ(fileText(folder.path() / "records.tll").rfind("grovetide-records 1\n", 0), 0u);
    EXPECT_EQ(loadRecords().enteredSave, "");
}

TEST_F(RecordsFileTest, AScoreTakesItsPlaceBelowEqualOnesAndTenFillATable) {
    RecordsTable table;
    EXPECT_EQ(placeInTable(table, 1, 0), -1) << "a game that scored nothing makes no record";
    EXPECT_EQ(placeInTable(table, 1, 5), 0);
    for (int i = 0; i < 10; ++i) table.skills[1].push_back(entry("P", 1000 - 100 * i, 1));
    EXPECT_EQ(placeInTable(table, 1, 1001), 0);
    EXPECT_EQ(placeInTable(table, 1, 1000), 1);
    EXPECT_EQ(placeInTable(table, 1, 101), 9);
    EXPECT_EQ(placeInTable(table, 1, 100), -1) << "equal to the last of a full table";
    EXPECT_EQ(placeInTable(table, 0, 1), 0) << "another skill's table";
}

TEST_F(RecordsFileTest, ADamagedFileIsNamedSetAsideAndAFreshTableStarts) {
    const std::string head = "grovetide-records 1\n";
    const std::string good = "entry easy 10 1 2026-12-17 - ANN\n";
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    std::string eleven = head;
    for (int i = 0; i < 11; ++i) eleven += good;
    const Case cases[] = {
        {"empty", "", "empty"},
        {"foreign", "hello\n", "not a records file"},
        {"cut off", head + "entry easy 10 1 2026-12-17 - AN", "truncated"},
        {"unknown skill", head + "entry silly 10 1 2026-12-17 - ANN\n", "skill"},
        {"score not a number", head + "entry easy 1x 1 2026-12-17 - ANN\n", "score"},
        {"negative score", head + "entry easy -1 1 2026-12-17 - ANN\n", "score"},
        {"level 61", head + "entry easy 10 61 2026-12-17 - ANN\n", "level"},
        {"level 0", head + "entry easy 10 0 2026-12-17 - ANN\n", "level"},
        {"date", head + "entry easy 10 1 2026-1-17 - ANN\n", "date"},
        {"recording a path", head + "entry easy 10 1 2026-12-17 ../cont.tll ANN\n", "recording"},
        {"recording one of the game's files", head + good + "entry hard 10 1 2026-12-17 data.lvl ANN\n", "recording"},
        {"recording another entry's",
         head + "entry easy 10 1 2026-12-17 record-20261217-011502.rec ANN\n" +
             "entry hard 9 1 2026-12-17 record-20261217-011502.rec BOB\n",
         "line 2's already"},
        {"name too long", head + "entry easy 10 1 2026-12-17 - ABCDEFGHI\n", "name"},
        {"name of spaces", head + "entry easy 10 1 2026-12-17 -    \n", "name"},
        {"name with a byte", head + "entry easy 10 1 2026-12-17 - A\x01\n", "name"},
        {"no name", head + "entry easy 10 1 2026-12-17 -\n", "expected"},
        {"eleven entries", eleven, "more than 10"},
        {"worse first", head + good + "entry easy 11 1 2026-12-17 - BOB\n", "best first"},
        {"stray line", head + "hello\n", "expected"},
        {"an entered save in format 1", head + "entered 0123456789abcdef\n", "expected"},
        {"an entered save cut short", "grovetide-records 2\nentered 0123456789abcde\n", "16 hexadecimal digits"},
        {"an entered save after the entries", "grovetide-records 2\n" + good + "entered 0123456789abcdef\n",
         "expected"},
        {"last name late", head + good + "last ANN\n", "expected"},
        {"too large", head + std::string(20000, '#') + "\n", "larger than 16 KB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        const fs::path path = folder.write("records.tll", c.text);
        testing::internal::CaptureStderr();
        const RecordsTable table = loadRecords();
        const std::string said = testing::internal::GetCapturedStderr();
        for (const auto& skill : table.skills) EXPECT_TRUE(skill.empty());
        EXPECT_NE(said.find(path.string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(fs::exists(path)) << "the damaged file stayed in the way";
        EXPECT_EQ(fileText(folder.path() / "records.tll.damaged"), c.text) << "the damaged file was not kept whole";
    }
}

TEST_F(RecordsFileTest, OnlyTheNamesTheGameGivesItsRecordingsAreTaken) {
    const struct Case {
        const char* name;
        bool taken;
    } cases[] = {
        {"record-20261217-011502.rec", true},
        {"record-20261217-011502-2.rec", true},
        {"record-20261217-011502-100.rec", true},
        {"record-20261217-011502-1.rec", false},
        {"record-20261217-011502-02.rec", false},
        {"record-20261217-011502-101.rec", false},
        {"record-20261217-011502-.rec", false},
        {"record-2026121-0115021.rec", false},
        {"record-2026121x-011502.rec", false},
        {"record-20261217-011502.rec.part", false},
        {"record-20261217-011502", false},
        {"playing.rec", false},
        {"data.lvl", false},
        {"demo-1.rec", false},
        {"../record-20261217-011502.rec", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isEntryRecordingName(c.name), c.taken) << c.name;
    EXPECT_EQ(entryRecordingName("20261217-011502", 1), "record-20261217-011502.rec");
    EXPECT_EQ(entryRecordingName("20261217-011502", 7), "record-20261217-011502-7.rec");
}

// An entry pushed off its table takes its own recording with it, and nothing
// else: not one of the game's files a forged table names, nor a recording
// another entry still shows.
TEST_F(RecordsFileTest, AnEntryPushedOffTakesOnlyItsOwnRecordingWithIt) {
    const struct Case {
        const char* what;
        const char* tenth;      // the recording of the tenth "hard" entry
        const char* third;      // and of the third
        bool tenthGoes;         // the tenth's file is deleted
    } cases[] = {
        {"its own recording", "record-20261217-000010.rec", "record-20261217-000003.rec", true},
        {"the game's level file", "data.lvl", "record-20261217-000003.rec", false},
        {"the third entry's recording too", "record-20261217-000003.rec", "record-20261217-000003.rec", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir here;
        game.mediaDirString = here.dir();
        std::string text = "grovetide-records 1\n";
        for (int i = 1; i <= 10; ++i) {
            const std::string own = "record-20261217-0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".rec";
            const std::string recording = i == 10 ? c.tenth : i == 3 ? c.third : own;
            here.write(recording, "the recording of entry " + std::to_string(i) + "\n");
            text += "entry hard " + std::to_string(1000 - 10 * i) + " 5 2026-12-17 " + recording + " P" +
                    std::to_string(i) + "\n";
        }
        const std::string tenthBytes = fileText(here.path() / c.tenth);
        here.write("records.tll", text);
        const fs::path playing = here.write("playing.rec", "the new game\n");

        RecordEntry best = entry("NEW", 5000, 9);
        testing::internal::CaptureStderr();
        const int place = addRecordEntry(2, best, playing.string()).place;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(place, 0);
        EXPECT_EQ(fs::exists(here.path() / c.tenth), !c.tenthGoes);
        if (!c.tenthGoes) {
            EXPECT_EQ(fileText(here.path() / c.tenth), tenthBytes);
            EXPECT_NE(said.find((here.path() / "records.tll").string()), std::string::npos) << said;
        }
        const RecordsTable table = loadRecords();
        ASSERT_FALSE(table.skills[2].empty());
        EXPECT_EQ(fileText(here.path() / table.skills[2][0].recording), "the new game\n");
    }
}

// The table is saved before any recording goes: one that cannot be saved
// leaves the table on disk and every recording it names as they were.
TEST_F(RecordsFileTest, ATableThatCannotBeSavedLosesNoRecording) {
    std::string text = "grovetide-records 1\n";
    for (int i = 1; i <= 10; ++i) {
        const std::string recording = "record-20261217-0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".rec";
        folder.write(recording, "entry " + std::to_string(i) + "\n");
        text += "entry easy " + std::to_string(1000 - 10 * i) + " 5 2026-12-17 " + recording + " P\n";
    }
    folder.write("records.tll", text);
    fs::create_directory(folder.path() / "records.tll.new");  // in the way of the new table
    const fs::path playing = folder.write("playing.rec", "the new game\n");

    testing::internal::CaptureStderr();
    const AddedEntry added = addRecordEntry(0, entry("NEW", 5000, 9), playing.string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(added.saved);
    EXPECT_EQ(added.place, -1) << "no place in the table on disk";
    EXPECT_NE(said.find("Couldn't save the records"), std::string::npos) << said;
    EXPECT_EQ(fileText(folder.path() / "records.tll"), text);
    int recordings = 0;
    for (const auto& item : fs::directory_iterator(folder.path())) {
        const std::string name = item.path().filename().string();
        if (name.rfind("record-", 0) != 0) continue;
        ++recordings;
        EXPECT_NE(text.find(name), std::string::npos) << name << " is no entry's";
    }
    EXPECT_EQ(recordings, 10) << "the recording of the entry pushed off went, or the new one stayed";
}

// Going back to an older game must not cost the newer one its table: the
// file stays where it is, untouched, and this game keeps no records.
TEST_F(RecordsFileTest, ANewerGamesFileIsLeftAsItIsAndNamedOnce) {
    const struct Case {
        const char* what;
        std::string text;
        const char* format;
    } cases[] = {
        {"format 3", "grovetide-records 3\n", "records format 3"},
        {"entries of its own", "grovetide-records 3\nlast ANN\nbest of all 7\n", "records format 3"},
        {"a far later format", "grovetide-records 18446744073709551615\n", "records format 18446744073709551615"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir here;
        game.mediaDirString = here.dir();
        const fs::path path = here.write("records.tll", c.text);
        testing::internal::CaptureStderr();
        RecordsTable table = loadRecords();
        loadRecords();  // the tables are looked at again: said once
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "grovetide: " + path.string() + " is from a newer version of the game (" + c.format +
                            "); it is left as it is, and this game keeps no records while it is there\n");
        EXPECT_TRUE(table.heldByNewerGame);
        for (const auto& skill : table.skills) EXPECT_TRUE(skill.empty());
        EXPECT_EQ(placeInTable(table, 0, 5000), -1) << "no game enters its table";
        table.lastName = "BOB";
        EXPECT_FALSE(saveRecords(table));
        EXPECT_EQ(fileText(path), c.text);
        EXPECT_EQ(std::distance(fs::directory_iterator(here.path()), fs::directory_iterator()), 1)
            << "nothing set aside or written beside it";
    }
}

TEST_F(RecordsFileTest, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
    folder.write("records.tll.damaged", "the first\n");
    folder.write("records.tll", "the second\n");
    testing::internal::CaptureStderr();
    loadRecords();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fileText(folder.path() / "records.tll.damaged"), "the first\n");
    EXPECT_EQ(fileText(folder.path() / "records.tll.damaged-2"), "the second\n");
    EXPECT_NE(said.find("records.tll.damaged-2"), std::string::npos) << said;
}

TEST_F(RecordsFileTest, AMissingFileIsAnEmptyTableAndNoMessage) {
    testing::internal::CaptureStderr();
    const RecordsTable table = loadRecords();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(table.skills[0].empty());
    EXPECT_TRUE(table.lastName.empty());
}

}  // namespace
