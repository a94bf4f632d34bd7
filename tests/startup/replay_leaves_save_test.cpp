// Watching a replay never touches the player's own save beyond the saves the
// recorded session made: closing the window, or a signal, while watching ends
// the replay and writes nothing. Each run is a fresh process (this program
// started again with only the probe enabled) in a folder holding the
// player's save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "program_folder.h"
#include "replay/session.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// Straight into level 1 on "easy", and 200 frames of standing still: a mark
// each second, as the game writes them.
const char* const StandingStill =
    "grovetide-recording 1\nscreen 1 320 240\nseed 7\nstart 1 easy\nsave none\n"
    "at 25\nat 50\nat 75\nat 100\nat 125\nat 150\nat 175\nat 200\nend 200\n";
constexpr int EndAtFrame = 120;  // well inside the level, past its opening
constexpr int NotInPlay = 6;
const char* const PlayersSave = "the player's own save, which no replay may touch\n";

}  // namespace

// The real start-up replaying watch.rec from the probe folder; at EndAtFrame
// the watcher ends it as GROVETIDE_REPLAY_END says: "window" (closing the
// window) or "signal" (SIGTERM). The process ends as main ends it.
TEST(ReplayEndProbe, DISABLED_WatchAndEnd) {
    const char* folder = std::getenv("GROVETIDE_PROBE_FOLDER");
    const char* wayText = std::getenv("GROVETIDE_REPLAY_END");
    if (!folder || !wayText) GTEST_SKIP() << "started by the replay end tests only";
    const std::string way = wayText;
    WorkingFolder inFolder(folder);
    std::vector<std::string> args = {"./grovetide", "--replay", "watch.rec"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::string error;
    if (!parseCommandLine(static_cast<int>(argv.size()), argv.data(), commandLine, error)) _exit(NotInPlay);
    if (!openSession(sessionOptionsOf(commandLine)) || !startPlatform(1, argv.data())) _exit(NotInPlay);
    frameTimerSkipWaits();
    startGame();
    while (game.running && sessionFrames() < EndAtFrame) {
        runFrame();
        finishFrame();
    }
    if (game.state != "gra") _exit(NotInPlay);
    if (way == "window") pushQuit();
    else std::raise(SIGTERM);  // SDL hears it as a quit
    std::exit(runMainLoop());
}

TEST(ReplayLeavesSave, ClosingTheWindowOrASignalWhileWatchingWritesNothing) {
    for (const char* way : {"window", "signal"}) {
        SCOPED_TRACE(way);
        ProgramFolder folder;
        folder.write("cont.tll", PlayersSave);
        std::ofstream(folder.path() / "watch.rec", std::ios::binary) << StandingStill;
        const ProbeResult result = runProbe(folder.path(), "ReplayEndProbe.DISABLED_WatchAndEnd",
                                            {{"GROVETIDE_REPLAY_END", way}});
        ASSERT_TRUE(result.exited) << "signal " << result.signal << "\n" << result.messages;
        ASSERT_NE(result.status, NotInPlay) << "the replay was not in play at frame " << EndAtFrame;
        EXPECT_EQ(result.status, 0) << result.messages;
        EXPECT_NE(result.messages.find("closed at frame"), std::string::npos) << result.messages;
        EXPECT_EQ(folder.read("cont.tll"), PlayersSave);
        EXPECT_FALSE(fs::exists(folder.media() / "cont.tll.new"));
    }
}
