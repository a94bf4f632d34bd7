#pragma once
#include <cstdint>

// Paces the main loop on a fixed grid of frame deadlines. The clock and the
// sleep are injectable so that tests can drive the timer with explicit ticks.
struct FrameTimer {
    unsigned framePeriod = 40;   // ms per frame
    int timerFps = 25;           // 1000 / framePeriod, in single precision
    unsigned nextDeadline = 0;   // clock ticks at which the current frame ends
    unsigned (*getTicks)() = nullptr;   // null: clockTicks
    void (*sleep)(unsigned ms) = nullptr; // null: clockSleep
};

void frameTimerSet(unsigned period);
void frameTimerStart();
void frameTimerWait();
int frameTimerFps();
// Headless and fast runs drive the frames one after the other: from now on
// the wait at the end of a frame returns at once.
void frameTimerSkipWaits();
