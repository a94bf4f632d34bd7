#pragma once
// data.lvl as the game reads it: a header word, then per level its word, 17
// slot triples "col row kind" and 256 tile codes, column 0 first, each column
// top to bottom. Whitespace only separates tokens.
#include <string>
#include <vector>

#include "level_data.h"

namespace levelgen {

constexpr const char* kLevelFileName = "data.lvl";
constexpr const char* kLevelFileHeader = "Grovetide-levels";
constexpr int kTokensPerLevel = 1 + kSlotCount * 3 + kGridSize * kGridSize;

// Writes the levels; false with a message in error when the file cannot be written.
bool writeLevelFile(const std::string& path, const std::vector<CompiledLevel>& levels, std::string& error);

// Reads a whole file strictly: exactly 100 levels, every number a whole
// integer, nothing after the last level. False with a message in error otherwise.
bool readLevelFile(const std::string& path, std::vector<CompiledLevel>& levels, std::string& error);

}  // namespace levelgen
