#include "platform/frame_timer.h"

#include "platform/clock.h"
#include "platform/platform_state.h"

namespace {
unsigned ticksNow() { return platformState().timer.getTicks ? platformState().timer.getTicks() : clockTicks(); }
void sleepFor(unsigned ms) {
    if (platformState().timer.sleep) platformState().timer.sleep(ms);
    else clockSleep(ms);
}
void noSleep(unsigned) {}
}  // namespace

void frameTimerSet(unsigned period) {
    // A zero period would make the rate infinite; one millisecond is the
    // shortest frame the clock can measure.
    if (period == 0) period = 1;
    platformState().timer.framePeriod = period;
    platformState().timer.timerFps = static_cast<int>(1000.0f / static_cast<float>(period));
}

void frameTimerStart() { platformState().timer.nextDeadline = ticksNow() + platformState().timer.framePeriod; }

void frameTimerWait() {
    FrameTimer& timer = platformState().timer;
    unsigned now = ticksNow();
    if (now >= timer.nextDeadline) {
        // Overrun: the grid restarts here; lost time is not made up. On the
        // real clock the frame still ends with a yield, so that a page is
        // never starved by a slow machine.
        timer.nextDeadline = now + timer.framePeriod;
        if (!timer.sleep) clockYield();
        return;
    }
    unsigned wait = timer.nextDeadline - now;
    if (wait > timer.framePeriod) {
        // The deadline lies more than a frame ahead (the clock went back):
        // never sleep longer than one frame.
        wait = timer.framePeriod;
        timer.nextDeadline = now + timer.framePeriod;
    } else {
        timer.nextDeadline += timer.framePeriod;
    }
    sleepFor(wait);
}

int frameTimerFps() { return platformState().timer.timerFps; }

void frameTimerSkipWaits() { platformState().timer.sleep = noSleep; }
