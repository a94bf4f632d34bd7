// The media generator's level step: compile levels/ into data.lvl, refusing
// to write a file the game could trip over.
#include <cstdio>

#include "level_build.h"
#include "level_file.h"
#include "media_options.h"

bool generateLevels(const MediaOptions& options) {
    std::vector<levelgen::CompiledLevel> levels;
    std::vector<std::string> problems;
    if (!levelgen::buildLevels(options.levelsDir, levels, problems)) {
        for (const std::string& problem : problems) std::fprintf(stderr, "mediagen: %s\n", problem.c_str());
        std::fprintf(stderr, "mediagen: %zu problems in the levels of %s; data.lvl not written\n", problems.size(),
                     options.levelsDir.c_str());
        return false;
    }
    std::string error;
    if (!levelgen::writeLevelFile(options.outDir + levelgen::kLevelFileName, levels, error)) {
        std::fprintf(stderr, "mediagen: %s\n", error.c_str());
        return false;
    }
    return true;
}
