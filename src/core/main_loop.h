#pragma once
// The main loop: one input poll a frame, the main state's handler, then the
// wait for the frame's end. Handlers draw and present their own frames; the
// loop never draws.

// One row of the main-state table: a state name and the handler that does one
// frame of it.
struct StateRow {
    const char* name;
    void (*handler)();
};
constexpr int StateCount = 12;
// The main states in dispatch order. Tests may swap handlers to watch the
// dispatch; the game never changes the table.
extern StateRow stateTable[StateCount];

// The frame loop while running, then shutdown and the launcher; main's status.
int runMainLoop();
// One frame of the main loop without the frame wait: poll, quit check, dispatch.
void runFrame();
// The end of a frame: the wait for its deadline, the frame rate, and the
// session's count of frames.
void finishFrame();
// The dispatch alone: compares state with the ten names in order, each at the
// moment of its comparison, so a handler that switches to a later row has that
// row run in the same frame.
void dispatchStates();
