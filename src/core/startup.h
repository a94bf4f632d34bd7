#pragma once
// Start-up and shutdown around the main loop (core/main_loop.h).
#include "core/command_line.h"
#include "replay/session.h"

// What the command line asks of the session (recording, replaying, seed,
// start level).
SessionOptions sessionOptionsOf(const CommandLine& options);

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
// After the loop: frees the screen buffers, closes sound and SDL and starts
// the launcher; returns main's status if the launcher could not be started.
int endProgram();
// Media directory, configuration, video and audio, random seed, frame timer;
// sets running. False (with a message) when the media directory cannot be used.
bool initPlatform(const char* programPath);
// Closes sound and SDL (closePlatform), then chdir to the launcher's folder
// and exec it; returns only if the exec failed.
void exitToLauncher();
