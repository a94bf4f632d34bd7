#include "instrumentation/run_line.h"

#include <cstdio>
#include <sstream>

#include "game/level_setup.h"
#include "game/skills.h"

namespace instrumentation {

std::string runLine(const RunReport& run) {
    char text[128];
    std::snprintf(text, sizeof text, "level %d skill %s seed %u won %d lives-lost %d frames %u", run.level,
                  skillName(run.skill), run.seed, run.won ? 1 : 0, run.livesLost, run.frames);
    return text;
}

bool readRunLine(const std::string& line, RunReport& run) {
    std::istringstream words(line);
    std::string w[12];
    for (std::string& word : w) words >> word;
    RunReport read;
    int won = 0;
    read.skill = skillIndex(w[3]);
    if (w[0] != "level" || w[2] != "skill" || w[4] != "seed" || w[6] != "won" || w[8] != "lives-lost" ||
        w[10] != "frames" || std::sscanf(w[1].c_str(), "%d", &read.level) != 1 || read.level < 1 ||
        read.level > PlayableLevels || read.skill < 0 || std::sscanf(w[5].c_str(), "%u", &read.seed) != 1 ||
        std::sscanf(w[7].c_str(), "%d", &won) != 1 || std::sscanf(w[9].c_str(), "%d", &read.livesLost) != 1 ||
        std::sscanf(w[11].c_str(), "%u", &read.frames) != 1)
        return false;
    read.won = won != 0;
    run = read;
    return true;
}

}  // namespace instrumentation
