#pragma once
// The level whose play costs the most to draw: the one with the most enemies.
// The driver and the benchmarks measure it, so both must pick the same one.

namespace instrumentation {

// Enemies placed in the loaded level at levelIndex (0-based).
int enemiesIn(int levelIndex);
// The first of levels 1 to 59 with the most enemies, 0-based. The last level
// is left out: finishing it ends the game, and the measured play goes on from
// one level into the next.
int busiestLevel();

}  // namespace instrumentation
