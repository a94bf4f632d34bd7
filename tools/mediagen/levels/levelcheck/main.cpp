// levelcheck [--levels DIR | --file DATA.LVL] [--show N]... [--quiet]
// Checks every level, prints a table of their figures and any problems, and
// draws the levels asked for with --show. Exits 1 when a level is broken.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "level_build.h"
#include "level_file.h"
#include "level_report.h"
#include "level_validator.h"

namespace {

void usage() {
    std::fprintf(stderr, "usage: levelcheck [--levels DIR | --file DATA.LVL] [--show N]... [--quiet]\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string levelsDir = GROVETIDE_LEVELS_DIR;
    std::string levelFile;
    std::vector<int> shown;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--quiet") {
            quiet = true;
            continue;
        }
        if (!value) { usage(); return 2; }
        if (arg == "--levels") levelsDir = value;
        else if (arg == "--file") levelFile = value;
        else if (arg == "--show") {
            const int number = std::atoi(value);
            if (number < 1 || number > levelgen::kLevelCount) { usage(); return 2; }
            shown.push_back(number);
        } else { usage(); return 2; }
        ++i;
    }

    std::vector<levelgen::CompiledLevel> levels;
    std::vector<std::string> problems;
    if (levelFile.empty()) {
        levelgen::buildLevels(levelsDir, levels, problems);
    } else {
        std::string error;
        if (!levelgen::readLevelFile(levelFile, levels, error)) {
            std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
            return 1;
        }
        for (const levelgen::Issue& issue : levelgen::validateLevelSet(levels))
            problems.push_back(levelgen::describe(issue));
    }

    if (!quiet) levelgen::printStatsTable(stdout, levels);
    for (int number : shown) {
        if (number > static_cast<int>(levels.size())) continue;
        const levelgen::CompiledLevel& level = levels[number - 1];
        const levelgen::LevelStats stats = levelgen::measureLevel(level);
        std::printf("\nlevel %d %s: fruits %s, enemies %s, walk %s%d\n%s", number, level.word.c_str(),
                    levelgen::fruitSummary(stats).c_str(), levelgen::enemySummary(stats).c_str(),
                    stats.walk.exact ? "" : "~", stats.walk.steps, levelgen::levelAsText(level).c_str());
    }
    for (const std::string& problem : problems) std::printf("problem: %s\n", problem.c_str());
    std::printf("%zu levels checked, %zu problems\n", levels.size(), problems.size());
    return problems.empty() ? 0 : 1;
}
