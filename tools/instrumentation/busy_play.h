#pragma once
// The busiest play there is, held for as long as it is measured: every enemy
// of the level walking, pop-ups drifting, and the exit countdown running with
// its streams, smoke and big digit, the player never losing the last life.

namespace instrumentation {

// Play of level levelIndex (0-based) with every fruit counted as eaten, so
// that the countdown starts at once.
void startBusyPlay(int levelIndex);
// Upkeep before each frame: play started afresh if it ended, the lives kept,
// the countdown kept from its end, a few pop-ups kept alive (drawn from
// rand()). True when play was started afresh.
bool keepPlayBusy(int levelIndex);

}  // namespace instrumentation
