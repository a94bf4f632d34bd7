#pragma once
// SDL's dummy video and audio drivers, for everything that runs the game
// without a window or a sound card: the tests, the benchmarks, the driver
// and the automatic player.

namespace instrumentation {

// The dummy drivers, unless the environment already names others (so that a
// run can still be watched, or listened to, when asked for).
void preferDummyDrivers();
// The dummy drivers whatever the environment says.
void forceDummyDrivers();

}  // namespace instrumentation
