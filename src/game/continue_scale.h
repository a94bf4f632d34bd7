#pragma once
// The continue file belongs to the player, not to one media set: positions
// within a tile are kept in the pixels of the smallest screen (scale 1), so a
// game saved in a window of one size continues in any other, on the same
// tile with the same part of the step taken. At scale 1 nothing changes.
#include "game/continue_file.h"

// The snapshot's offsets from the pixels of scale to those of scale 1.
ContinueSnapshot inFileScale(const ContinueSnapshot& snapshot, int scale);
// The offsets read from a file into the pixels of scale. Numbers too large to
// multiply stick at the int range, where the range checks reject them.
void toGameScale(ContinueSnapshot& snapshot, int scale);
