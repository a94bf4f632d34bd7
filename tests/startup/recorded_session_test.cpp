// A session recorded through the real start-up and main loop, then played
// back by the real program, headless: the replay must end exactly as the
// session did (the same summary line, screens included), twice over, and
// leave a byte-identical continue file. Damaged recordings end the program
// with status 2 and one message naming the file.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "program_folder.h"
#include "replay/session.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// Presses by the frame of the main loop they are queued after.
using Script = std::multimap<int, std::pair<Uint8, SDLKey>>;

void tap(Script& script, int frame, SDLKey key, int hold = 3) {
    script.insert({frame, {SDL_KEYDOWN, key}});
    script.insert({frame + hold, {SDL_KEYUP, key}});
}

// Sound on, a new game on "medium" from level 1, a walk, the quit question
// answered "Yes" (which saves), then "Exit" from the title menu.
Script newGameWalkQuitAndExit() {
    Script script;
    tap(script, 60, SDLK_RETURN);     // "New game"
    tap(script, 100, SDLK_RETURN);    // "medium"
    tap(script, 140, SDLK_RETURN);    // level 1
    tap(script, 300, SDLK_RIGHT, 40); // walk right, tile after tile
    tap(script, 345, SDLK_DOWN, 25);  // and down
    tap(script, 380, SDLK_a);         // the quit question
    tap(script, 400, SDLK_RETURN);    // "Yes"
    for (int i = 0; i < 4; ++i) tap(script, 460 + 6 * i, SDLK_DOWN);
    tap(script, 500, SDLK_RETURN);    // "Exit"
    return script;
}

// The same start and "Yes", then "Continue" into the game just saved, a walk,
// "Yes" again (a second save), then "Exit".
Script saveContinueSaveAndExit() {
    Script script;
    tap(script, 60, SDLK_RETURN);     // "New game"
    tap(script, 100, SDLK_RETURN);    // "medium"
    tap(script, 140, SDLK_RETURN);    // level 1
    tap(script, 300, SDLK_RIGHT, 40); // walk right
    tap(script, 380, SDLK_a);         // the quit question
    tap(script, 400, SDLK_RETURN);    // "Yes"
    tap(script, 460, SDLK_DOWN);
    tap(script, 480, SDLK_RETURN);    // "Continue"
    tap(script, 640, SDLK_LEFT, 30);  // walk back
    tap(script, 700, SDLK_a);         // the quit question
    tap(script, 720, SDLK_RETURN);    // "Yes"
    for (int i = 0; i < 4; ++i) tap(script, 780 + 6 * i, SDLK_DOWN);
    tap(script, 820, SDLK_RETURN);    // "Exit"
    return script;
}

// Records the script as a player would, with the program's own start-up and
// loop; returns the summary of how it ended.
std::string recordSession(const ProgramFolder& folder, const fs::path& recording, const Script& script,
                          unsigned seed = 1) {
    WorkingFolder inside(folder.path());
    const std::string record = recording.string();
    std::vector<std::string> args = {"grovetide", "--record", record, "--seed", std::to_string(seed)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::string error;
    EXPECT_TRUE(parseCommandLine(static_cast<int>(argv.size()), argv.data(), commandLine, error)) << error;
    // A program starts on a fresh context: nothing of an earlier session in
    // this process (its enemies, figure and sparkles) may be drawn in this one.
    forgetEarlierStart();
    EXPECT_TRUE(openSession(sessionOptionsOf(commandLine)));
    EXPECT_TRUE(startPlatform(1, argv.data()));
    frameTimerSkipWaits();
    drainEvents();
    pushKeyDown(SDLK_RETURN);  // "Enable Sound?" "Yes"
    pushKeyUp(SDLK_RETURN);
    startGame();
    for (int frame = 0; game.running && frame < 2000; ++frame) {
        auto [first, last] = script.equal_range(frame);
        for (auto it = first; it != last; ++it) {
            if (it->second.first == SDL_KEYDOWN) pushKeyDown(it->second.second);
            else pushKeyUp(it->second.second);
        }
        runFrame();
        finishFrame();
    }
    EXPECT_FALSE(game.running) << "the script did not reach Exit; state " << game.state << " " << game.subState;
    endSession();
    return sessionSummary();
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(RecordedSession, PlaysBackExactlyAndSavesTheSameFile) {
    ProgramFolder recorded;
    const fs::path recording = recorded.path() / "session.rec";
    const std::string live = recordSession(recorded, recording, newGameWalkQuitAndExit());
    const std::string save = recorded.read("cont.tll");
    ASSERT_FALSE(save.empty()) << "the quit question's Yes saved nothing";
    EXPECT_FALSE(fs::exists(recording.string() + ".part")) << "the session did not take its recording's name";

    ProgramFolder replayed;
    const Outcome first = runGame(replayed.path(), "--replay '" + recording.string() + "' --fast");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(firstLine(first.out) + "\n", first.out) << "one summary line";
    EXPECT_EQ(firstLine(first.out), live);
    EXPECT_EQ(replayed.read("cont.tll"), save);

    // Again, now that a save lies in the folder: the replay still reads the
    // one the session began with (none), and ends the same.
    const Outcome second = runGame(replayed.path(), "--replay '" + recording.string() + "' --fast");
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(replayed.read("cont.tll"), save);
}

// Where the replay cannot save (a folder stands where the save is written
// first), "Continue" still finds the session's save: the game a replay plays
// does not depend on its folder.
TEST(RecordedSession, PlaysTheSameGameWhereSavingFails) {
    ProgramFolder recorded;
    const fs::path recording = recorded.path() / "session.rec";
    const std::string live = recordSession(recorded, recording, saveContinueSaveAndExit());

    ProgramFolder unwritable;
    fs::create_directory(unwritable.media() / "cont.tll.new");
    const Outcome replay = runGame(unwritable.path(), "--replay '" + recording.string() + "' --fast");
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(firstLine(replay.out), live) << replay.err;
    EXPECT_NE(replay.err.find("Couldn't save"), std::string::npos) << replay.err;
}

// A session recorded after another in the same process starts from frame 0
// with a fresh screen hash and a fresh game, as a new program would: its
// replay ends on its own summary line.
TEST(RecordedSession, ASecondSessionInOneProcessStartsAfresh) {
    ProgramFolder earlier;
    recordSession(earlier, earlier.path() / "earlier.rec", newGameWalkQuitAndExit());
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ProgramFolder recorded;
        const fs::path recording = recorded.path() / "session.rec";
        const std::string live = recordSession(recorded, recording, newGameWalkQuitAndExit(), seed);

        ProgramFolder replayed;
        const Outcome replay = runGame(replayed.path(), "--replay '" + recording.string() + "' --fast");
        EXPECT_EQ(replay.status, 0) << replay.err;
        EXPECT_EQ(firstLine(replay.out), live) << replay.err;
    }
}

// A replay that strays from its recording (here the recorded close at frame 0
// ends it long before its events and its end) still prints its summary, says
// so, and ends with status 3 so that no script takes its line for the
// recording's.
TEST(RecordedSession, ARecordingTheGameNoLongerPlaysEndsWithStatusThree) {
    ProgramFolder folder;
    std::ofstream(folder.path() / "strays.rec", std::ios::binary)
        << "grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart 1 easy\nsave none\n0 quit\n50 kd 13\nend 100\n";
    const Outcome outcome = runGame(folder.path(), "--replay strays.rec --fast");
    EXPECT_EQ(outcome.status, 3) << outcome.err;
    EXPECT_NE(outcome.err.find("no longer plays this recording"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.out.find("frames 1 "), std::string::npos) << outcome.out;
}

// A session that never starts leaves a recording already under its name as
// it was: the command line and the media set are checked before anything is
// written.
TEST(RecordedSession, AStartThatFailsLeavesTheRecordingWhole) {
    const std::string precious = "a recording the player keeps\n";
    struct Case {
        const char* args;
        bool withoutIndex;  // the media set lacks its archive index
        int status;         // a refused command line gives 2; start-up ends by itself with 0
        const char* said;
    };
    const Case cases[] = {
        {"--record precious.rec --scale 3", false, 2, "--scale 3"},
        {"--scale 3 --record precious.rec", false, 2, "--scale 3"},
        {"--record precious.rec --level 61", false, 2, "--level"},
        {"--record precious.rec --fast", false, 2, "--fast"},
        {"--record precious.rec --bogus", false, 2, "--bogus"},
        {"--record precious.rec", true, 0, "gfx.def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ProgramFolder folder;
        if (c.withoutIndex) fs::remove(folder.media() / "gfx.def");
        std::ofstream(folder.path() / "precious.rec", std::ios::binary) << precious;
        const Outcome outcome = runGame(folder.path(), c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
        EXPECT_EQ(readWholeFile(folder.path() / "precious.rec"), precious);
        EXPECT_FALSE(fs::exists(folder.path() / "precious.rec.part")) << "a session that never began left its file";
    }
}

TEST(RecordedSession, DamagedRecordingsEndWithStatusTwoAndTheirReason) {
    ProgramFolder folder;
    const std::string good =
        "grovetide-recording 1\nscreen 1 320 240\nseed 7\nsave none\n0 kd 13\n1 ku 13\nend 30\n";
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"cut.rec", good.substr(0, good.size() - 4), "truncated"},
        {"unfinished.rec", good.substr(0, good.find("end")), "truncated"},
        {"future.rec", "grovetide-recording 9\nscreen 1 320 240\n", "newer"},
        {"foreign.rec", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a Grovetide recording"},
        {"empty.rec", "", "empty"},
        {"bad-event.rec", "grovetide-recording 1\nscreen 1 320 240\nseed 7\nsave none\n0 kd 99999\nend 3\n",
         "line 5"},
        {"other-screen.rec", "grovetide-recording 1\nscreen 2 640 480\nseed 7\nsave none\nend 3\n", "scale 2"},
        {"flood.rec", good.substr(0, good.find("0 kd")) + repeated("0 quit\n", 513) + "end 1\n",
         "more than 512 events in frame 0"},
        // Would keep the replay busy for an hour on nothing.
        {"far-end.rec", good.substr(0, good.find("end")) + "end 99999999\n",
         "line 7: 'end 99999999' lies 99999998 frames after the line before it"},
        {"continue-without-save.rec",
         "grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart continue easy\nsave none\nend 30\n",
         "the session began in the game of its save ('start continue'), but it holds no save"},
        {"continue-from-junk.rec",
         "grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart continue easy\nsave 5\nhello\nend 30\n",
         "the save it holds cannot be played: level index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.path() / c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        const Outcome outcome = runGame(folder.path(), std::string("--replay ") + c.name + " --fast");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
        EXPECT_NE(outcome.err.find(c.name), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        // One message of the game's (the dummy driver's shallow display may
        // add its own line once the window opens).
        size_t said = 0;
        for (size_t at = outcome.err.find("grovetide: "); at != std::string::npos;
             at = outcome.err.find("grovetide: ", at + 1))
            ++said;
        EXPECT_EQ(said, 1u) << "one message: " << outcome.err;
        EXPECT_EQ(outcome.err.find("Blit error"), std::string::npos) << outcome.err;
    }
    const Outcome missing = runGame(folder.path(), "--replay nowhere.rec --fast");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("nowhere.rec"), std::string::npos) << missing.err;
}

}  // namespace
