#pragma once
#include <string>
#include <vector>

#include "level_data.h"

namespace levelgen {

// Reads the sources of dir, compiles every level and checks the whole set.
// False when anything is wrong; each problem is appended to problems as a
// printable line. levels holds whatever compiled, even on failure.
bool buildLevels(const std::string& dir, std::vector<CompiledLevel>& levels, std::vector<std::string>& problems);

}  // namespace levelgen
