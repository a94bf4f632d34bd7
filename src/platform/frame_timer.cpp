#include "platform/frame_timer.h"

#include "game/game_context.h"
#include "platform/clock.h"

namespace {
unsigned ticksNow() { return game.timer.getTicks ? game.timer.getTicks() : clockTicks(); }
void sleepFor(unsigned ms) {
    if (game.timer.sleep) game.timer.sleep(ms);
    else clockSleep(ms);
}
void noSleep(unsigned) {}
}  // namespace

void frameTimerSet(unsigned period) {
    // A zero period would make the rate infinite; one millisecond is the
    // shortest frame the clock can measure.
    if (period == 0) period = 1;
    game.timer.framePeriod = period;
    game.timer.timerFps = static_cast<int>(1000.0f / static_cast<float>(period));
}

void frameTimerStart() { game.timer.nextDeadline = ticksNow() + game.timer.framePeriod; }

void frameTimerWait() {
    FrameTimer& timer = game.timer;
    unsigned now = ticksNow();
    if (now >= timer.nextDeadline) {
        // Overrun: the grid restarts here; lost time is not made up.
        timer.nextDeadline = now + timer.framePeriod;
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

int frameTimerFps() { return game.timer.timerFps; }

void frameTimerSkipWaits() { game.timer.sleep = noSleep; }
