#pragma once
// Reading the level sources: text files of "level N name" headers, each
// followed by a 15 x 15 map (see levels/README.md).
#include <array>
#include <string>
#include <vector>

#include "level_data.h"

namespace levelgen {

struct SourceLevel {
    int number = 0;             // 1..100
    std::string name;           // becomes the level word of data.lvl
    std::string file;           // where it was written, for messages
    int line = 0;               // line of the "level" header
    std::array<std::string, kMazeSize> rows;  // top row first
};

// Parses the text of one source file. Every problem is appended to errors as
// "file:line: message"; the levels that parsed cleanly are appended to levels.
void parseLevelSource(const std::string& text, const std::string& fileName,
                      std::vector<SourceLevel>& levels, std::vector<std::string>& errors);

// Reads every *.txt file of dir (in name order) and returns the levels sorted by
// number. Errors also when a number is missing, repeated or outside 1..100.
std::vector<SourceLevel> readLevelSources(const std::string& dir, std::vector<std::string>& errors);

}  // namespace levelgen
