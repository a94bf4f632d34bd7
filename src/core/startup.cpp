#include "core/startup.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/command_line.h"
#include "core/frame_timer.h"
#include "core/game_context.h"
#include "core/media_paths.h"
#include "core/media_sets.h"
#include "core/state_handlers.h"
#include "game/continue_file.h"
#include "game/play_sequence.h"
#include "platform/gamepad.h"
#include "platform/platform_close.h"
#include "platform/video.h"

#ifndef GROVETIDE_LAUNCHER
#define GROVETIDE_LAUNCHER "/usr/gp2x/gp2xmenu"
#endif

StateRow stateTable[StateCount] = {
    {"init_intro", initIntroFrame},
    {"intro", introFrame},
    {"poziom_trudnosci", skillMenuFrame},
    {"wybierz_level", startLevelMenuFrame},
    {"init_game", initGame},
    {"howtoplay", howToPlayFrame},
    {"credits", creditsFrame},
    {"gameover", gameOverFrame},
    {"the_end", theEndFrame},
    {"gra", playFrame},
};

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
    if (!deriveMediaDir(programPath)) return false;
    std::string problem;
    if (!chooseMediaSet(commandLine.scale, commandLine.fullscreen, problem)) {
        std::fprintf(stderr, "No media for scale %d: %s\n", commandLine.scale, problem.c_str());
        return false;
    }
    readConfig();
    game.video.fullscreen = commandLine.fullscreen;
    videoInit("Grovetide", game.screenWidth, game.screenHeight);
    std::srand(SDL_GetTicks());
    frameTimerSet(1000 / game.fps);
    frameTimerStart();
    game.running = true;
    return true;
}

void dispatchStates() {
    for (const StateRow& row : stateTable) {
        if (game.state == row.name) row.handler();
    }
}

void runFrame() {
    watchGamepads();
    game.input.poll();
    if (game.input.quitRequest == 1) {
        keepGameOnClose();
        game.running = false;
    }
    dispatchStates();
}

bool startPlatform(int argc, char** argv) {
    std::atexit(exitToLauncher);
    SDL_ShowCursor(0);
    game.boardY = 0;
    game.boardX = 0;
    if (!initPlatform(argc > 0 ? argv[0] : "")) return false;
    game.input.init();
    return true;
}

void startGame() {
    loadAssets();
    game.play.unlockedStarts = 0;
    if (continueFileExists()) loadContinueFile();
    game.state = "init_intro";
}

int runProgram(int argc, char** argv) {
    std::string error;
    if (!parseCommandLine(argc, argv, commandLine, error)) {
        std::fprintf(stderr, "grovetide: %s\n%s\n", error.c_str(), commandLineUsage());
        return 2;
    }
    // A scale the installed media do not come in is as unusable as a misspelt one.
    MediaSet set;
    if (commandLine.scale != 0 &&
        !findMediaSet(mediaDirOf(argc > 0 ? argv[0] : ""), commandLine.scale, set, error)) {
        std::fprintf(stderr, "grovetide: --scale %d: no media for that scale (%s)\n%s\n", commandLine.scale,
                     error.c_str(), commandLineUsage());
        return 2;
    }
    if (!startPlatform(argc, argv)) return 1;
    startGame();
    return runMainLoop();
}

int runMainLoop() {
    while (game.running) {
        runFrame();
        frameTimerWait();
        game.fps = frameTimerFps();
    }
    return endProgram();
}

int endProgram() {
    SDL_FreeSurface(game.video.screen);
    freeBackBuffers();
    exitToLauncher();
    return 0;
}
