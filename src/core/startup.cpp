#include "core/startup.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/asset_loading.h"
#include "core/check_records.h"
#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/media_paths.h"
#include "core/media_sets.h"
#include "frontend/play_event_handler.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "platform/gamepad.h"
#include "platform/platform_close.h"
#include "platform/typed_key.h"
#include "platform/video.h"
#include "records/records.h"
#include "records/recorded_game_start.h"
#include "replay/session.h"

#ifndef GROVETIDE_LAUNCHER
#define GROVETIDE_LAUNCHER "/usr/gp2x/gp2xmenu"
#endif

void exitToLauncher() {
    // Every way the program ends comes through here (the exit handler, the
    // end of the main loop): sound and SDL are shut down before anything else.
    closePlatform();
    // The console belongs to its launcher once the game is over: start it
    // from its own folder, with its path as its only argument.
    static const char* const launcher = GROVETIDE_LAUNCHER;
    std::string folder = launcher;
    std::string::size_type slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash == 0 ? 1 : slash);
    if (chdir(folder.c_str()) != 0) {
        // The exec below fails the same way and the process simply ends.
    }
    execl(launcher, launcher, static_cast<char*>(nullptr));
}

bool initPlatform(const char* programPath) {
    std::string mediaDir, problem;
    if (!locateMediaDir(programPath, mediaDir, problem)) {
        std::fprintf(stderr, "grovetide: %s\n", problem.c_str());
        return false;
    }
    if (!useTopMediaDir(mediaDir)) return false;
    if (!commandLine.savesDir.empty()) keepPlayerFilesIn(commandLine.savesDir);
    if (!chooseMediaSet(commandLine.scale, commandLine.fullscreen, problem)) {
        std::fprintf(stderr, "No media for scale %d: %s\n", commandLine.scale, problem.c_str());
        return false;
    }
    readConfig();
    game.video.fullscreen = commandLine.fullscreen;
    videoInit("Grovetide", game.screenWidth, game.screenHeight);
    // Seeds the random generator: from the clock, or as the recording says.
    if (!beginSession()) return false;
    frameTimerSet(1000 / game.fps);
    frameTimerStart();
    game.running = true;
    return true;
}

bool startPlatform(int argc, char** argv) {
    std::atexit(exitToLauncher);
    SDL_ShowCursor(0);
    game.boardY = 0;
    game.boardX = 0;
    if (!initPlatform(argc > 0 ? argv[0] : "")) return false;
    game.input.init();
    setKeysAreButtons(commandLine.buttonKeys);
    return true;
}

void startGame() {
    // The sounds, pages and saves the game's rules raise are carried out here.
    wirePlayEvents();
    if (sessionIsLive()) wireRecords();
    loadAssets();
    game.play.unlockedStarts = 0;
    if (continueFileExists()) loadContinueFile();
    if (sessionStartLevel() > 0 || sessionStartsContinued()) {
        // Straight into a level, or the save's game, as if it had been chosen
        // in the menus.
        restoreSessionStart();
        startRecordedGame(sessionStartLevel(), sessionStartSkill(), sessionStartsContinued());
        return;
    }
    game.state = "init_intro";
}

SessionOptions sessionOptionsOf(const CommandLine& options) {
    SessionOptions session;
    session.recordPath = options.recordPath;
    session.replayPath = options.replayPath;
    session.fast = options.fast;
    session.startLevel = options.startLevel;
    session.startSkill = options.startSkill;
    session.seed = options.seed;
    session.seedGiven = options.seedGiven;
    return session;
}

int runProgram(int argc, char** argv) {
    std::string error;
    if (!parseCommandLine(argc, argv, commandLine, error)) {
        std::fprintf(stderr, "grovetide: %s\n%s\n", error.c_str(), commandLineUsage());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(commandLineHelp(), stdout);
        return 0;
    }
    if (!commandLine.savesDir.empty() && !isFolder(commandLine.savesDir)) {
        std::fprintf(stderr, "grovetide: --saves %s: no such folder\n%s\n", commandLine.savesDir.c_str(),
                     commandLineUsage());
        return 2;
    }
    if (!openSession(sessionOptionsOf(commandLine))) return 2;
    if (commandLine.checkRecords) runHeadless();
    const char* programPath = argc > 0 ? argv[0] : "";
    std::string mediaDir;
    if (!locateMediaDir(programPath, mediaDir, error)) {
        // Without its media the game cannot start, and ends as it does when
        // a media folder lacks its archive: said once, status 0, the
        // console handed back to its launcher.
        std::fprintf(stderr, "grovetide: %s\n", error.c_str());
        exitToLauncher();
        return 0;
    }
    // A recording plays on the media set of the scale it was made at.
    const int recordedScale = sessionRecordedScale();
    if (recordedScale > 0) commandLine.scale = recordedScale;
    // A scale the installed media do not come in is as unusable as a misspelt one.
    MediaSet set;
    const ScaleSet found = commandLine.scale != 0 ? findMediaSet(mediaDir, commandLine.scale, set, error)
                                                  : ScaleSet::Found;
    if (found != ScaleSet::Found) {
        if (recordedScale > 0)
            std::fprintf(stderr, "grovetide: %s: recorded at scale %d, and there is no media for that scale (%s)\n",
                         commandLine.replayPath.c_str(), recordedScale, error.c_str());
        else if (found == ScaleSet::Damaged)  // the media are at fault, not the command line
            std::fprintf(stderr, "grovetide: --scale %d: no usable media for that scale (%s)\n", commandLine.scale,
                         error.c_str());
        else
            std::fprintf(stderr, "grovetide: --scale %d: no media for that scale (%s)\n%s\n", commandLine.scale,
                         error.c_str(), commandLineUsage());
        return 2;
    }
    if (!startPlatform(argc, argv)) return sessionFailed() ? 2 : 1;
    if (commandLine.checkRecords) {
        wirePlayEvents();
        loadAssets();
        const int status = checkRecords();
        endProgram();
        return status;
    }
    startGame();
    return runMainLoop();
}

int endProgram() {
    SDL_FreeSurface(game.video.screen);
    freeBackBuffers();
    exitToLauncher();
    return 0;
}
