#include "instrumentation/frame_wait.h"

#include "core/game_context.h"

namespace instrumentation {

namespace {
void noSleep(unsigned) {}
}  // namespace

void skipFrameWait() { game.timer.sleep = noSleep; }

}  // namespace instrumentation
