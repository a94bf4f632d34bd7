#pragma once

// The program: start-up, the frame loop, shutdown. Returns main's status.
int runProgram(int argc, char** argv);
// Start-up steps up to and including the sound question and the continue file;
// leaves the state at "init_intro". False when the program must not run.
void initPlatform(const char* programPath);
// One frame of the main loop without the frame wait: poll, quit check, dispatch.
void runFrame();
// The dispatch alone: compares state with the ten names in order.
void dispatchStates();
// chdir to the launcher's folder and exec it; returns only if the exec failed.
void exitToLauncher();
