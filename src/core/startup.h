#pragma once

// One row of the main-state table: a state name and the handler that does one
// frame of it.
struct StateRow {
    const char* name;
    void (*handler)();
};
constexpr int StateCount = 10;
// The ten main states in dispatch order. Tests may swap handlers to watch the
// dispatch; the game never changes the table.
extern StateRow stateTable[StateCount];

// The program: start-up, the frame loop, shutdown. Returns main's status.
int runProgram(int argc, char** argv);
// Start-up up to the first input: the exit handler, the platform (media
// directory, configuration, video, audio, timer) and the input state. False
// when the media directory cannot be used.
bool startPlatform(int argc, char** argv);
// The rest of start-up: the handler of the rules' sounds, pages and saves,
// every asset, the sound question, the continue file, then the title menu as
// the first state.
void startGame();
// The frame loop while running, then shutdown and the launcher.
int runMainLoop();
// After the loop: frees the screen buffers, closes sound and SDL and starts
// the launcher; returns main's status if the launcher could not be started.
int endProgram();
// Media directory, configuration, video and audio, random seed, frame timer;
// sets running. False (with a message) when the media directory cannot be used.
bool initPlatform(const char* programPath);
// One frame of the main loop without the frame wait: poll, quit check, dispatch.
void runFrame();
// The end of a frame: the wait for its deadline, the frame rate, and the
// session's count of frames.
void finishFrame();
// The dispatch alone: compares state with the ten names in order, each at the
// moment of its comparison, so a handler that switches to a later row has that
// row run in the same frame.
void dispatchStates();
// Closes sound and SDL (closePlatform), then chdir to the launcher's folder
// and exec it; returns only if the exec failed.
void exitToLauncher();
