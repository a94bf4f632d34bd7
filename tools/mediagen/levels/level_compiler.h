#pragma once
#include "level_data.h"
#include "level_source.h"

namespace levelgen {

// Turns a parsed map into the stored form: wall codes from the join rule,
// fruits as 100 + kind, the start and exit slots, and the enemies in reading
// order (top row first, left to right) in slots 2 onwards.
CompiledLevel compileLevel(const SourceLevel& source);

}  // namespace levelgen
