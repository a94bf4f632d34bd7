#pragma once
// Headless runs and tests drive the frames themselves, one after the other:
// the frame timer must never sleep between them.

namespace instrumentation {

// From now on the frame timer's wait returns at once.
void skipFrameWait();

}  // namespace instrumentation
