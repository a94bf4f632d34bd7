// Every way the program ends gives status 0, on the classic SDL 1.2 and on
// sdl12-compat (SDL 1.2 over SDL2), where an audio device left open at exit
// crashed about one run in two. Each run is a fresh process: this program
// started again with only the probe below enabled, on the library chosen
// through LD_LIBRARY_PATH, ending one way. Every way is tried several times
// on each library, enough to catch a crash that comes one run in three.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "program_folder.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

constexpr int RunsPerWay = 10;
constexpr int NeverEnded = 5;


// One run of the program ending `way`, on the SDL 1.2 in libraryFolder (empty:
// the classic library the build links).
ProbeResult runEnding(const ProgramFolder& folder, const std::string& way, const std::string& libraryFolder) {
    std::vector<std::pair<std::string, std::string>> environment = {
        {"GROVETIDE_EXIT_WAY", way}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    if (!libraryFolder.empty()) {
        environment.push_back({"LD_LIBRARY_PATH", libraryFolder});
        // SDL2 keeps a little memory to the end of the process, which the
        // leak checker of a sanitizer build would count against the game;
        // leaks are watched on the classic library.
        const char* asan = std::getenv("ASAN_OPTIONS");
        environment.push_back({"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"});
    }
    return runProbe(folder.path(), "CleanExitProbe.DISABLED_StartAndEnd", environment);
}

}  // namespace

// A player's run: "Yes" to sound, the title menu with its music, then the
// end that GROVETIDE_EXIT_WAY names - "exit" (the menu's Exit, by keys),
// "close" (the window closed) - or, on a media folder without its archive
// index, the end start-up makes by itself. The process ends as main ends it.
TEST(CleanExitProbe, DISABLED_StartAndEnd) {
    const char* folder = std::getenv("GROVETIDE_PROBE_FOLDER");
    const char* wayText = std::getenv("GROVETIDE_EXIT_WAY");
    if (!folder || !wayText) GTEST_SKIP() << "started by the clean exit tests only";
    const std::string way = wayText;
    WorkingFolder inFolder(folder);
    if (!startProgramHere()) _exit(3);
    pushButtonDown(12);
    pushButtonUp(12);
    startGame();
    bool closed = false;
    for (int frame = 0; frame < 20 * game.fps && game.running; ++frame) {
        const bool inMenu = game.state == "intro" && game.subState == "intro";
        if (way == "close" && inMenu && !closed) {
            pushQuit();
            closed = true;
        } else if (way == "exit" && !eventsQueued()) {
            // Down to "Exit", the last entry, then Return.
            const SDLKey key = game.menuChoice < 4 ? SDLK_DOWN : SDLK_RETURN;
            pushKeyDown(key);
            pushKeyUp(key);
        }
        runFrame();
        frameTimerWait();
        game.fps = frameTimerFps();
    }
    if (game.running) _exit(NeverEnded);
    std::exit(endProgram());
}

TEST(CleanExit, EveryWayOfEndingGivesStatusZeroOnEitherLibrary) {
    ProgramFolder whole;
    ProgramFolder withoutIndex;
    fs::remove(withoutIndex.media() / "gfx.def");
    struct Way {
        const char* name;
        const ProgramFolder& folder;
        const char* lastWords;  // what the run must have said, if anything
    };
    const Way ways[] = {
        {"exit", whole, nullptr},
        {"close", whole, nullptr},
        {"missing", withoutIndex, "gfx.def"},
    };
    for (const SdlLibrary& library : sdlLibrariesToTest()) {
        for (const Way& way : ways) {
            int failures = 0;
            for (int run = 0; run < RunsPerWay && failures < 3; ++run) {
                const ProbeResult result = runEnding(way.folder, way.name, library.folder);
                const bool clean = result.exited && result.status == 0;
                failures += !clean;
                EXPECT_TRUE(clean) << library.name << ", " << way.name << ", run " << run + 1 << ": "
                                   << (result.exited ? "status " + std::to_string(result.status)
                                                     : "signal " + std::to_string(result.signal))
                                   << "\n" << result.messages;
                if (way.lastWords) {
                    EXPECT_NE(result.messages.find(way.lastWords), std::string::npos) << result.messages;
                }
            }
        }
    }
}
