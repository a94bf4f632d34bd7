#pragma once
// Straight into the play phase of a level, as if its opening (the fade, the
// enemies' and the player's appearance) had just ended: what the driver and
// the benchmarks measure, and where tests of play begin.

namespace instrumentation {

// A fresh game on level levelIndex (0-based): nine lives, no score, no
// question open, the level set up, no event pending, no key held.
void enterPlay(int levelIndex);
// Whether the game is in the play phase itself: no opening, statistics page
// or question in the way.
bool inPlayPhase();

}  // namespace instrumentation
