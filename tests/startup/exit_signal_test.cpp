// The exit hotkey of a handheld's port manager ends the game from outside:
// SIGTERM, then SIGKILL three seconds later. SIGTERM, SIGINT and SIGHUP must
// end the game as a closed window does: during play, or with the quit question
// open, the game is saved as "Yes" saves it, and the program ends with status
// 0 well before the SIGKILL. Each run is a fresh process (this program started
// again with only the probe enabled), on the classic SDL 1.2 and on
// sdl12-compat, which handhelds ship.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/main_loop.h"
#include "core/startup.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "program_folder.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// Probe exits that are not the game's own end.
constexpr int NeverInPlay = 5;
constexpr int NeverEnded = 6;
constexpr int EndedTooLate = 7;

void pressKey(SDLKey key) {
    pushKeyDown(key);
    pushKeyUp(key);
}

void runOneFrame() {
    runFrame();
    frameTimerWait();
    game.fps = frameTimerFps();
}

int signalNamed(const std::string& name) {
    if (name == "SIGTERM") return SIGTERM;
    if (name == "SIGINT") return SIGINT;
    return SIGHUP;
}


}  // namespace

// "Yes" to sound, Return through the title menu, the skill and the start
// level into level 1, two seconds of walking right once play has begun, then (with
// GROVETIDE_EXIT_WHEN "question") the quit question opened by the A key; then
// the signal GROVETIDE_EXIT_SIGNAL names is sent to this process. The game must
// end within a second of frames; the process ends as main ends it.
TEST(ExitSignalProbe, DISABLED_PlayAndSignal) {
    const char* folder = std::getenv("GROVETIDE_PROBE_FOLDER");
    const char* signalText = std::getenv("GROVETIDE_EXIT_SIGNAL");
    const char* whenText = std::getenv("GROVETIDE_EXIT_WHEN");
    if (!folder || !signalText || !whenText) GTEST_SKIP() << "started by the exit signal tests only";
    const bool withQuestion = std::string(whenText) == "question";
    WorkingFolder inFolder(folder);
    if (!startProgramHere()) _exit(3);
    pushButtonDown(12);
    pushButtonUp(12);
    startGame();
    int frame = 0;
    for (; frame < 30 * game.fps && game.state != "gra"; ++frame) {
        if (!eventsQueued()) pressKey(SDLK_RETURN);
        runOneFrame();
    }
    // Past the level's opening: play's own frames are counted.
    for (; frame < 60 * game.fps && game.play.playFrames == 0; ++frame) runOneFrame();
    if (game.play.playFrames == 0) _exit(NeverInPlay);
    pushKeyDown(SDLK_RIGHT);
    for (int walked = 0; walked < 2 * game.fps; ++walked) runOneFrame();
    pushKeyUp(SDLK_RIGHT);
    if (withQuestion) {
        pressKey(SDLK_a);
        for (int waited = 0; waited < game.fps && !game.play.quitQuestionOpen; ++waited) runOneFrame();
        if (!game.play.quitQuestionOpen) _exit(NeverInPlay);
    }
    // What a save made now must hold.
    std::ofstream(std::string(folder) + "/played.txt") << game.play.playFrames;
    if (kill(getpid(), signalNamed(signalText)) != 0) _exit(3);
    int framesAfter = 0;
    for (; framesAfter < 5 * game.fps && game.running; ++framesAfter) runOneFrame();
    if (game.running) _exit(NeverEnded);
    if (framesAfter > game.fps) _exit(EndedTooLate);
    std::exit(endProgram());
}

TEST(ExitSignal, SavesTheGameAndEndsCleanlyOnEitherLibrary) {
    for (const SdlLibrary& library : sdlLibrariesToTest()) {
        for (const char* signal : {"SIGTERM", "SIGINT", "SIGHUP"}) {
            for (const char* when : {"play", "question"}) {
                SCOPED_TRACE(std::string(library.name) + ", " + signal + " during " + when);
                ProgramFolder folder;
                std::vector<std::pair<std::string, std::string>> environment = {
                    {"GROVETIDE_EXIT_SIGNAL", signal}, {"GROVETIDE_EXIT_WHEN", when}};
                if (!library.folder.empty()) {
                    environment.push_back({"LD_LIBRARY_PATH", library.folder});
                    // SDL2 keeps a little memory to the end of the process;
                    // leaks are watched on the classic library.
                    const char* asan = std::getenv("ASAN_OPTIONS");
                    environment.push_back({"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"});
                }
                const ProbeResult result = runProbe(folder.path(), "ExitSignalProbe.DISABLED_PlayAndSignal", environment);
                ASSERT_TRUE(result.exited) << "ended by signal " << result.signal << "\n" << result.messages;
                ASSERT_NE(result.status, NeverInPlay) << "never reached play\n" << result.messages;
                ASSERT_NE(result.status, NeverEnded) << "still running five seconds after the signal\n"
                                                     << result.messages;
                ASSERT_NE(result.status, EndedTooLate) << "ended more than a second after the signal";
                EXPECT_EQ(result.status, 0) << result.messages;

                ContinueSnapshot save;
                std::string error;
                ASSERT_TRUE(fs::exists(folder.media() / "cont.tll")) << "no save";
                ASSERT_TRUE(parseContinueText(folder.read("cont.tll"), save, error)) << error;
                // The game as it stood at the signal (level 1 is index 0);
                // the frame that heard the signal may still count.
                const int played = std::stoi(testing_support::readWholeFile(folder.path() / "played.txt"));
                EXPECT_EQ(save.levelIndex, 0);
                EXPECT_GE(save.playFrames, played);
                EXPECT_LE(save.playFrames, played + 1);
            }
        }
    }
}
