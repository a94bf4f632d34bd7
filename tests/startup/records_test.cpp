// The records in a player's run, through the real start-up and main loop: a
// game that makes its table is recorded from its start, takes a name and its
// recording checks out (--check-records) and can be watched without writing
// anything; a game that does not make it, or is abandoned, leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/main_loop.h"
#include "core/startup.h"
#include "frontend/starters.h"
#include "game/game_context.h"
#include "platform/input.h"
#include "platform/typed_key.h"
#include "program_folder.h"
#include "records/game_recorder.h"
#include "records/name_entry.h"
#include "records/records_file.h"
#include "records/title_cycle.h"
#include "records/watch.h"
#include "replay/recording_reader.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// Plays frames of the real loop; a key pressed is released two frames on.
class Player {
public:
    void tap(SDLKey key) {
        pushKeyDown(key);
        release_ = key;
        releaseAt_ = frame_ + 2;
    }
    void frame() {
        if (releaseAt_ == frame_) pushKeyUp(release_);
        runFrame();
        finishFrame();
        ++frame_;
    }
    // Frames until done() holds, acting each frame; false after limit frames.
    bool until(const std::function<bool()>& done, const std::function<void(int)>& act, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            act(frame_);
            frame();
        }
        return done();
    }
    bool until(const std::function<bool()>& done, int limit) {
        return until(done, [](int) {}, limit);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

private:
    int frame_ = 0;
    int releaseAt_ = -1;
    SDLKey release_ = SDLK_UNKNOWN;
};

bool in(const char* state, const char* sub = nullptr) {
    return game.state == state && (sub == nullptr || game.subState == sub);
}

// From the sound question to play on "medium" at level 1.
// "Enable Sound?" "Yes", then the title menu, ready for input.
void reachTitleMenu(Player& player) {
    drainEvents();
    pushKeyDown(SDLK_RETURN);
    pushKeyUp(SDLK_RETURN);
    startGame();
    ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 400));
}

void startAGame(Player& player) {
    drainEvents();
    pushKeyDown(SDLK_RETURN);  // "Enable Sound?" "Yes"
    pushKeyUp(SDLK_RETURN);
    startGame();
    auto confirmEvery20 = [&](int frame) {
        if (frame % 20 == 0) player.tap(SDLK_RETURN);
    };
    ASSERT_TRUE(player.until([] { return in("gra"); }, confirmEvery20, 1000)) << game.state << " " << game.subState;
}

// Walks round and round until the game is over, eating what lies in the way.
void playUntilGameOver(Player& player) {
    const SDLKey walk[] = {SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_UP, SDLK_DOWN, SDLK_RIGHT};
    auto walking = [&](int frame) {
        if (frame % 30 == 0) pushKeyDown(walk[(frame / 30) % 6]);
        if (frame % 30 == 29) pushKeyUp(walk[(frame / 30) % 6]);
    };
    ASSERT_TRUE(player.until([] { return in("gameover", ""); }, walking, 200000)) << game.state;
}

// The game played until it is over, past the game-over page, and into the
// table with the name offered: its entry is made.
void finishAndEnterTheName(Player& player) {
    ASSERT_NO_FATAL_FAILURE(playUntilGameOver(player));
    player.tap(SDLK_SPACE);
    ASSERT_TRUE(player.until([] { return in("records_name", ""); }, 200));
    player.tap(SDLK_RETURN);
    ASSERT_TRUE(player.until([] { return in("records_table"); }, 200));
}

std::vector<fs::path> recordingsIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // The shipped demos are the media's, not the records'.
        if (name.find(".rec") != std::string::npos && name.rfind("demo-", 0) != 0) found.push_back(item.path());
    }
    return found;
}

TEST(Records, AGameThatMakesTheTableKeepsItsRecordingWhichChecksOutAndCanBeWatched) {
    ProgramFolder folder;
    {
        WorkingFolder inside(folder.path());
        ASSERT_TRUE(startProgramHere());
        Player player;
        startAGame(player);
        playUntilGameOver(player);
        const int score = game.play.score;
        ASSERT_GT(score, 0);
        player.tap(SDLK_SPACE);  // leaves the game-over page
        ASSERT_TRUE(player.until([] { return in("records_name", ""); }, 200));
        for (SDLKey key : {SDLK_a, SDLK_n, SDLK_n, SDLK_a, SDLK_RETURN}) {
            player.tap(key);
            player.frames(3);
        }
        ASSERT_TRUE(player.until([] { return in("records_table", ""); }, 200)) << game.state;
        const RecordsTable table = loadRecords();
        ASSERT_EQ(table.skills[1].size(), 1u);
        EXPECT_EQ(table.skills[1][0].name, "ANNA");
        EXPECT_EQ(table.skills[1][0].score, score);
        EXPECT_EQ(table.lastName, "ANNA");
        EXPECT_TRUE(fs::exists(folder.media() / table.skills[1][0].recording));

        // Watched from its table: the same final score, and nothing written.
        const std::string recordsBefore = folder.read("records.tll");
        player.tap(SDLK_RETURN);
        ASSERT_TRUE(player.until([] { return watching(); }, 50));
        ASSERT_TRUE(player.until([] { return !watching(); }, 200000));
        EXPECT_TRUE(lastWatchEnd().playedOut);
        EXPECT_EQ(lastWatchEnd().score, score);
        EXPECT_TRUE(in("records_table"));
        EXPECT_EQ(folder.read("records.tll"), recordsBefore);
        EXPECT_FALSE(fs::exists(folder.media() / "cont.tll")) << "the watched game saved";

        ASSERT_TRUE(player.until([] { return in("records_table", ""); }, 200));
        player.tap(SDLK_ESCAPE);
        ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 200)) << game.state;
        EXPECT_EQ(recordingsIn(folder.media()).size(), 1u) << "only the entry's recording is left";
    }
    const Outcome check = runGame(folder.path(), "--check-records");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("medium 1 ANNA"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find(": ok, the game ends with"), std::string::npos) << check.out;
}

TEST(Records, AnEntryWhoseGameEndsWithAnotherScoreFailsTheCheck) {
    ProgramFolder folder;
    {
        WorkingFolder inside(folder.path());
        ASSERT_TRUE(startProgramHere());
        Player player;
        startAGame(player);
        ASSERT_NO_FATAL_FAILURE(finishAndEnterTheName(player));
    }
    RecordsTable table;
    std::string error;
    ASSERT_TRUE(parseRecords(folder.read("records.tll"), table, error)) << error;
    ASSERT_EQ(table.skills[1].size(), 1u);
    EXPECT_EQ(table.skills[1][0].name, "PLAYER") << "an empty name";
    table.skills[1][0].score += 1;
    RecordEntry unwatchable = table.skills[1][0];
    unwatchable.score -= 1;
    unwatchable.recording = "record-20200101-000000.rec";  // a name of the game's, with no file
    table.skills[1].push_back(unwatchable);
    folder.write("records.tll", formatRecords(table));
    const Outcome check = runGame(folder.path(), "--check-records");
    EXPECT_EQ(check.status, 1) << check.out << check.err;
    EXPECT_NE(check.out.find("MISMATCH: the game ends with " + std::to_string(table.skills[1][0].score - 1)),
              std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("medium 2 PLAYER"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("not watchable"), std::string::npos) << check.out;
}

// The recording with an event no game takes (a second stick's move) put in
// right behind its first event: the game plays the same, but that event is
// taken a frame late, which a replay of the recording would not pass.
std::string withALateEvent(const std::string& recording) {
    std::string out;
    size_t pos = 0;
    bool inEvents = false, added = false;
    while (pos < recording.size()) {
        const size_t end = recording.find('\n', pos);
        const std::string line = recording.substr(pos, end - pos);
        pos = end == std::string::npos ? recording.size() : end + 1;
        out += line + "\n";
        if (!inEvents && line.rfind("save ", 0) == 0) {
            inEvents = true;
            if (line != "save none" && line != "save unusable") {  // the save's own line
                const size_t next = recording.find('\n', pos);
                out += recording.substr(pos, next - pos) + "\n";
                pos = next + 1;
            }
        } else if (inEvents && !added && !line.empty() && line[0] >= '0' && line[0] <= '9') {
            out += line.substr(0, line.find(' ')) + " ja 3 0\n";
            added = true;
        }
    }
    EXPECT_TRUE(added) << "no event in the recording";
    return out;
}

// --check-records holds every entry's game to what --replay holds a replay
// to, says how many entries it checked and how many it could not, and its
// status says which: 0 all checked and as recorded, 1 one is not, 4 some
// could not be checked. It changes no file.
TEST(Records, TheCheckHoldsEveryEntryToItsRecordingAndCountsWhatItCouldNotCheck) {
    ProgramFolder folder;
    {
        WorkingFolder inside(folder.path());
        ASSERT_TRUE(startProgramHere());
        Player player;
        startAGame(player);
        ASSERT_NO_FATAL_FAILURE(finishAndEnterTheName(player));
    }
    RecordsTable played;
    std::string error;
    ASSERT_TRUE(parseRecords(folder.read("records.tll"), played, error)) << error;
    ASSERT_EQ(played.skills[1].size(), 1u);
    const RecordEntry entry = played.skills[1][0];
    const std::string late = "record-20200101-000001.rec", missing = "record-20200101-000002.rec";
    folder.write(late, withALateEvent(folder.read(entry.recording)));
    auto tableOf = [&](const std::string& recording) {
        RecordsTable table;
        table.skills[1] = {entry};
        table.skills[1][0].recording = recording;
        return formatRecords(table);
    };
    const struct Case {
        const char* what;
        std::string records;  // empty: no records file
        int status;
        std::string said;     // on the standard output
        const char* counted;
    } cases[] = {
        {"as recorded", tableOf(entry.recording), 0, ": ok, the game ends with",
         "1 entries: 1 checked, 0 of them ending otherwise; 0 could not be checked"},
        {"an event taken late, the same score", tableOf(late), 1,
         " events taken late, 0 never taken), and ends with " + std::to_string(entry.score) + "\n",
         "1 entries: 1 checked, 1 of them ending otherwise; 0 could not be checked"},
        {"no recording to play", tableOf(missing), 4, ": not watchable: ",
         "1 entries: 0 checked, 0 of them ending otherwise; 1 could not be checked"},
        {"no records", "", 0, "records: ", "0 entries: 0 checked"},
        {"a damaged records file", "grovetide-records 1\nhello\n", 4, "the records file cannot be read", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder.media() / "records.tll");
        if (!c.records.empty()) folder.write("records.tll", c.records);
        const Outcome check = runGame(folder.path(), "--check-records");
        EXPECT_EQ(check.status, c.status) << check.out << check.err;
        EXPECT_NE(check.out.find(c.said), std::string::npos) << check.out;
        EXPECT_NE(check.out.find(c.counted), std::string::npos) << check.out;
        if (!c.records.empty()) {
            EXPECT_EQ(folder.read("records.tll"), c.records) << "the check changed the file";
        }
        EXPECT_FALSE(fs::exists(folder.media() / "records.tll.damaged"));
    }
    const std::string said = folder.read("../game.err");
    EXPECT_NE(said.find("records.tll: line 2: expected 'entry"), std::string::npos) << said;
}

// Also when the records file is a newer game's: this game keeps no records
// then, and leaves that file exactly as it found it.
TEST(Records, AGameThatDoesNotMakeTheTableLeavesNothingBehind) {
    RecordsTable full;
    for (int i = 0; i < 10; ++i) {
        RecordEntry e;
        e.name = "BEST";
        e.score = 1000000000;
        e.level = RecordEntry::AllLevels;
        e.date = "2026-01-01";
        full.skills[1].push_back(e);
    }
    const struct Case {
        const char* name;
        std::string records;
    } cases[] = {
        {"a full table", formatRecords(full)},
        {"a newer game's file", "grovetide-records 3\nentry medium 5 1 2026-01-01 - NEWER\nwhat it has since\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.write("records.tll", c.records);
        WorkingFolder inside(folder.path());
        forgetEarlierStart();
        ASSERT_TRUE(startProgramHere());
        Player player;
        startAGame(player);
        playUntilGameOver(player);
        player.tap(SDLK_SPACE);
        ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 200)) << "straight to the title menu, as ever";
        EXPECT_TRUE(recordingsIn(folder.media()).empty());
        EXPECT_EQ(folder.read("records.tll"), c.records);
        EXPECT_FALSE(fs::exists(folder.media() / "records.tll.damaged"));
    }
}

TEST(Records, AGameAbandonedWithYesMakesNoEntryAndKeepsNoRecording) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    Player player;
    startAGame(player);
    player.frames(200);
    EXPECT_FALSE(recordingsIn(folder.media()).empty()) << "the game is recorded as it is played";
    player.tap(SDLK_a);  // the quit question
    ASSERT_TRUE(player.until([] { return game.play.quitQuestionOpen; }, 100));
    player.frames(18);
    player.tap(SDLK_RETURN);  // "Yes"
    ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 200)) << game.state;
    EXPECT_TRUE(recordingsIn(folder.media()).empty());
    EXPECT_FALSE(fs::exists(folder.media() / "records.tll"));
    EXPECT_TRUE(fs::exists(folder.media() / "cont.tll"));
}

// The name entry by keys and by a pad, arcade style: up and down step the
// letter under the cursor, left and right move it, Start or A ends; the last
// name entered is offered again.
TEST(Records, NamesAreEnteredWithKeysAndWithAPad) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    Player player;
    ASSERT_NO_FATAL_FAILURE(reachTitleMenu(player));
    auto enter = [&](int score, const std::function<void()>& type) {
        startNameEntry(0, score, 3, "");
        ASSERT_TRUE(player.until([] { return in("records_name", ""); }, 200));
        type();
        ASSERT_TRUE(player.until([] { return in("records_table"); }, 100)) << game.state;
    };
    auto pad = [&](int button) {  // the handheld's numbering
        pushButtonDown(button);
        player.frame();
        pushButtonUp(button);
        player.frames(14);  // past the one-press lock
    };
    constexpr int Up = 0, Left = 2, Down = 4, Right = 6, Start = 8, A = 12;
    enter(300, [&] {
        for (SDLKey key : {SDLK_z, SDLK_o, SDLK_BACKSPACE, SDLK_e, SDLK_SPACE, SDLK_7, SDLK_RETURN}) {
            player.tap(key);
            player.frames(3);
        }
    });
    enter(200, [&] {
        // "ZE 7" is offered: the Z steps back to X, the cursor moves right
        // twice, the space steps up to A, and back left.
        pad(Down);
        pad(Down);
        pad(Right);
        pad(Right);
        pad(Up);
        pad(Left);
        pad(A);
    });
    enter(100, [&] { pad(Start); });
    // Typed letters and Backspace replace the offered name whole.
    enter(50, [&] {
        for (SDLKey key : {SDLK_b, SDLK_o, SDLK_RETURN}) {
            player.tap(key);
            player.frames(3);
        }
    });
    enter(40, [&] {
        for (SDLKey key : {SDLK_BACKSPACE, SDLK_q, SDLK_RETURN}) {
            player.tap(key);
            player.frames(3);
        }
    });
    // A handheld's key mapper sends its buttons as a z s x q w (--button-keys):
    // A ends the entry and the others type nothing; the cross still edits.
    setKeysAreButtons(true);
    enter(30, [&] {
        for (SDLKey key : {SDLK_DOWN, SDLK_z, SDLK_s, SDLK_x, SDLK_q, SDLK_w, SDLK_a}) {
            player.tap(key);
            player.frames(14);
        }
    });
    player.frames(30);   // the table's fade-in
    player.tap(SDLK_z);  // B leaves the table
    EXPECT_TRUE(player.until([] { return !in("records_table"); }, 25));
    const RecordsTable table = loadRecords();
    ASSERT_EQ(table.skills[0].size(), 6u);
    EXPECT_EQ(table.skills[0][0].name, "ZE 7");
    EXPECT_EQ(table.skills[0][1].name, "XEA7");
    EXPECT_EQ(table.skills[0][2].name, "XEA7");
    EXPECT_EQ(table.skills[0][3].name, "BO");
    EXPECT_EQ(table.skills[0][4].name, "Q");
    EXPECT_EQ(table.skills[0][5].name, "P");
    EXPECT_EQ(table.lastName, "P");
}

// Left alone, the title screen shows the tables and then a demo (a shipped
// one, the player having no entries); a key brings the menu back at once,
// with the entry that was highlighted, and the demo wrote nothing.
TEST(Records, TheIdleTitleCyclesThroughTablesAndADemoAndAKeyBringsTheMenuBack) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    Player player;
    ASSERT_NO_FATAL_FAILURE(reachTitleMenu(player));
    for (int i = 0; i < 2; ++i) {
        player.tap(SDLK_DOWN);
        player.frames(15);
    }
    ASSERT_EQ(game.menuChoice, 2);
    player.frames(29 * 25);
    EXPECT_TRUE(in("intro", "intro")) << "the cycle started before 30 seconds";
    ASSERT_TRUE(player.until([] { return in("records_table"); }, 60));
    ASSERT_TRUE(player.until([] { return watching(); }, 25 * 25)) << game.state;
    player.frames(100);
    ASSERT_TRUE(watching()) << "the demo ended early";
    EXPECT_EQ(game.state, "gra");
    player.tap(SDLK_x);
    ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 3));
    EXPECT_EQ(game.menuChoice, 2);
    EXPECT_FALSE(watching());
    EXPECT_FALSE(fs::exists(folder.media() / "cont.tll"));
    EXPECT_FALSE(fs::exists(folder.media() / "records.tll"));
    EXPECT_TRUE(recordingsIn(folder.media()).empty());
}

TEST(Records, ClosingTheWindowDuringTheNameEntryKeepsTheEntry) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    Player player;
    ASSERT_NO_FATAL_FAILURE(reachTitleMenu(player));
    startNameEntry(2, 50, 4, "");
    ASSERT_TRUE(player.until([] { return in("records_name", ""); }, 200));
    player.tap(SDLK_q);
    player.frames(3);
    pushQuit();
    player.frame();
    EXPECT_FALSE(game.running);
    const RecordsTable table = loadRecords();
    ASSERT_EQ(table.skills[2].size(), 1u);
    EXPECT_EQ(table.skills[2][0].name, "Q");
    EXPECT_EQ(table.skills[2][0].score, 50);
    EXPECT_EQ(levelText(table.skills[2][0]), "4");
}

// Whatever a game cut short left in the records folder goes at the next
// start: its recording, a recording whose entry never reached the table. The
// entries' recordings, the media's demos and every file not the game's own
// stay, and so does every recording while the records file is a newer game's
// or a damaged one is kept aside (it may name them).
TEST(Records, AStartClearsAwayOnlyTheGamesOwnLeftovers) {
    const std::string owned = "record-20261217-011502.rec", unowned = "record-20261217-011503-2.rec";
    const std::string table = "grovetide-records 1\nentry easy 10 1 2026-12-17 " + owned + " ANN\n";
    const struct Case {
        const char* what;
        std::string records;
        const char* aside;  // a damaged records file kept aside, or null
        bool ownedGoes, unownedGoes, playingGoes;
    } cases[] = {
        {"a table of the game's", table, nullptr, false, true, true},
        {"no table: no entry owns a recording", "", nullptr, true, true, true},
        {"a damaged table kept aside", table, "records.tll.damaged-2", false, false, true},
        {"a newer game's table", "grovetide-records 9\nentry easy 10 1 2026-12-17 " + unowned + " NEW\n", nullptr,
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        if (!c.records.empty()) folder.write("records.tll", c.records);
        if (c.aside) folder.write(c.aside, "entry easy 10 1 2026-12-17 " + unowned + " OLD\n");
        for (const std::string& name : {owned, unowned, std::string("playing.rec"), std::string("playing.rec.part"),
                                        std::string("record-notes.txt"), std::string("mine.rec")})
            folder.write(name, "kept?\n");
        WorkingFolder inside(folder.path());
        forgetEarlierStart();
        ASSERT_TRUE(startProgramHere());
        Player player;
        ASSERT_NO_FATAL_FAILURE(reachTitleMenu(player));
        EXPECT_NE(fs::exists(folder.media() / owned), c.ownedGoes);
        EXPECT_NE(fs::exists(folder.media() / unowned), c.unownedGoes);
        EXPECT_NE(fs::exists(folder.media() / "playing.rec"), c.playingGoes);
        EXPECT_NE(fs::exists(folder.media() / "playing.rec.part"), c.playingGoes);
        for (const char* kept : {"record-notes.txt", "mine.rec", "demo-1.rec", "data.lvl"})
            EXPECT_TRUE(fs::exists(folder.media() / kept)) << kept;
        if (!c.records.empty()) {
            EXPECT_EQ(folder.read("records.tll"), c.records);
        }
    }
}

// A table that cannot be saved takes no entry: instead of a table marking a
// place it does not hold, the title menu says so, as it does for a save.
TEST(Records, ARecordThatCannotBeSavedIsSaidOnTheTitleMenu) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    Player player;
    ASSERT_NO_FATAL_FAILURE(reachTitleMenu(player));
    fs::create_directory(folder.media() / "records.tll.new");
    startNameEntry(1, 700, 5, "");
    ASSERT_TRUE(player.until([] { return in("records_name", ""); }, 200));
    testing::internal::CaptureStderr();
    player.tap(SDLK_RETURN);
    ASSERT_TRUE(player.until([] { return !in("records_name"); }, 10));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Couldn't save the records"), std::string::npos) << said;
    EXPECT_TRUE(in("intro")) << game.state;
    ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 100));
    player.frame();
    EXPECT_EQ(titleNote(), "The record could not be saved");
    EXPECT_FALSE(fs::exists(folder.media() / "records.tll"));
}

// A test that ends in the middle of the records (a demo watched from the idle
// title, a game being recorded, a note on the title menu, a newer game's file
// already named) leaves none of it to the next start in the same process.
TEST(Records, AFreshContextKeepsNothingOfTheRecordsBefore) {
    ProgramFolder folder;
    const std::string newer = "grovetide-records 9\n";
    folder.write("records.tll", newer);
    WorkingFolder inside(folder.path());
    auto start = [&] {
        forgetEarlierStart();
        ASSERT_TRUE(startProgramHere());
        Player player;
        testing::internal::CaptureStderr();
        reachTitleMenu(player);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("is from a newer version of the game"), std::string::npos)
            << "each start names the newer game's file once: " << said;
    };
    ASSERT_NO_FATAL_FAILURE(start());
    Player player;
    ASSERT_TRUE(player.until([] { return watching(); }, 60 * 25)) << game.state;
    ASSERT_TRUE(titleCycleRunning());
    showTitleNote(TitleNote::RecordNotSaved);
    forgetEarlierStart();
    EXPECT_FALSE(watching());
    EXPECT_FALSE(titleCycleRunning());
    EXPECT_EQ(titleNote(), "");

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(watching());
    player.frames(50);
    EXPECT_TRUE(in("intro", "intro")) << game.state << " " << game.subState;
    player.tap(SDLK_RETURN);  // "New game", "medium", level 1
    ASSERT_TRUE(player.until([] { return in("gra"); }, [&](int frame) {
        if (frame % 20 == 0) player.tap(SDLK_RETURN);
    }, 1000));
    ASSERT_TRUE(recorderRunning());
    forgetEarlierStart();
    EXPECT_FALSE(recorderRunning());
}

// The continue file stays after a game is over, and "Continue" takes up its
// game again as often as the player likes: that game enters the tables once.
// Continued again, it plays as before, and the title menu says why it makes no
// entry; a save it leaves is that game's too.
TEST(Records, ASavedGameEntersTheTablesOnce) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    Player player;
    auto quitWithYes = [&] {
        player.tap(SDLK_a);  // the quit question, "Yes" highlighted
        player.frames(18);
        player.tap(SDLK_RETURN);
        ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 200)) << game.state;
    };
    auto continueTheSave = [&] {
        player.tap(SDLK_DOWN);
        player.frames(15);
        player.tap(SDLK_RETURN);  // "Continue"
        ASSERT_TRUE(player.until([] { return in("gra"); }, 100)) << game.state;
    };
    auto loseAndLeave = [&] {
        playUntilGameOver(player);
        // The walk stops where the game ended: nothing stays held for the menus.
        for (SDLKey key : {SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_UP}) pushKeyUp(key);
        player.frames(4);
        player.tap(SDLK_SPACE);
    };
    auto enteredSave = [&] { return loadRecords().enteredSave; };
    // The game over page left: the title menu, saying why there is no entry.
    auto noEntry = [&] {
        ASSERT_TRUE(player.until([] { return !in("gameover"); }, 10));
        EXPECT_TRUE(in("intro")) << "no name entry: " << game.state;
        ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 100));
        player.frame();
        EXPECT_EQ(titleNote(), "This save already made a record");
        EXPECT_EQ(loadRecords().skills[1].size(), 1u);
        EXPECT_EQ(recordingsIn(folder.media()).size(), 1u) << "the game's recording was kept";
    };

    // A save of a game that has scored, so that it makes the table.
    startAGame(player);
    const SDLKey walk[] = {SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_UP, SDLK_DOWN, SDLK_RIGHT};
    ASSERT_TRUE(player.until([] { return game.play.score > 0; }, [&](int frame) {
        if (frame % 30 == 0) pushKeyDown(walk[(frame / 30) % 6]);
        if (frame % 30 == 29) pushKeyUp(walk[(frame / 30) % 6]);
    }, 5000)) << game.state;
    for (SDLKey key : walk) pushKeyUp(key);
    player.frames(4);
    ASSERT_NO_FATAL_FAILURE(quitWithYes());
    const std::string save = folder.read("cont.tll");
    ASSERT_NO_FATAL_FAILURE(continueTheSave());
    ASSERT_NO_FATAL_FAILURE(loseAndLeave());
    ASSERT_TRUE(player.until([] { return in("records_name", ""); }, 200));
    player.tap(SDLK_RETURN);
    ASSERT_TRUE(player.until([] { return in("records_table", ""); }, 200));
    EXPECT_EQ(loadRecords().skills[1].size(), 1u);
    EXPECT_EQ(folder.read("cont.tll"), save) << "the continue file stays as it is";
    EXPECT_EQ(enteredSave(), saveMark(save));
    player.tap(SDLK_ESCAPE);
    ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 200));

    // The same save again, played as ever to its end.
    ASSERT_NO_FATAL_FAILURE(continueTheSave());
    ASSERT_NO_FATAL_FAILURE(loseAndLeave());
    ASSERT_NO_FATAL_FAILURE(noEntry());
    EXPECT_EQ(folder.read("cont.tll"), save);

    // And again, left with "Yes" for a new save: still that game's.
    ASSERT_NO_FATAL_FAILURE(continueTheSave());
    player.frames(300);
    ASSERT_NO_FATAL_FAILURE(quitWithYes());
    ASSERT_NE(folder.read("cont.tll"), save);
    EXPECT_EQ(enteredSave(), saveMark(folder.read("cont.tll"))) << "the game's new save is the entered one";

    ASSERT_NO_FATAL_FAILURE(continueTheSave());
    ASSERT_NO_FATAL_FAILURE(loseAndLeave());
    ASSERT_NO_FATAL_FAILURE(noEntry());
}

// A game taken up by "Continue" counts like any other: its recording begins
// in the save's game and plays back to the same score.
TEST(Records, AContinuedGameEntersTheTableAndItsRecordingChecksOut) {
    ProgramFolder folder;
    {
        WorkingFolder inside(folder.path());
        ASSERT_TRUE(startProgramHere());
        Player player;
        startAGame(player);
        player.frames(300);
        player.tap(SDLK_a);  // the quit question, "Yes" highlighted
        player.frames(18);
        player.tap(SDLK_RETURN);
        ASSERT_TRUE(player.until([] { return in("intro", "intro"); }, 200)) << game.state;
        ASSERT_TRUE(fs::exists(folder.media() / "cont.tll"));
        player.tap(SDLK_DOWN);
        player.frames(15);
        player.tap(SDLK_RETURN);  // "Continue"
        ASSERT_TRUE(player.until([] { return in("gra"); }, 100));
        ASSERT_NO_FATAL_FAILURE(finishAndEnterTheName(player));
        const RecordsTable table = loadRecords();
        ASSERT_EQ(table.skills[1].size(), 1u) << "the save's skill, medium";
        Recording recording;
        std::string error;
        ASSERT_TRUE(readRecordingFile((folder.media() / table.skills[1][0].recording).string(), recording, error))
            << error;
        EXPECT_TRUE(recording.continues);
        EXPECT_EQ(recording.save, RecordedSave::Text);
    }
    const Outcome check = runGame(folder.path(), "--check-records");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find(": ok, the game ends with"), std::string::npos) << check.out;
}

}  // namespace
