#pragma once
#include <string>

#include "mod_format.h"
#include "song_plan.h"

namespace music {

// Turns a song plan into a complete module: instruments, one pattern per
// section, the order list, the tempo on the first row and the jump from the
// last row back to the start.
mod::Module composeSong(const SongPlan& plan);

}  // namespace music
