#pragma once
// How the automatic player reports one run, on a line of its own:
//   level 17 skill hard seed 5 won 1 lives-lost 2 frames 1234
// frames being those until the level was won or lost. The player writes these
// lines and the difficulty report reads a survey of them: one format, kept here.
#include <string>

namespace instrumentation {

struct RunReport {
    int level = 0;  // 1..60
    int skill = 0;  // 0 easy, 1 medium, 2 hard
    unsigned seed = 0;
    bool won = false;
    int livesLost = 0;
    unsigned frames = 0;
};

// The run's line, without a line end.
std::string runLine(const RunReport& run);
// False for a line that is not a run's (or names no level 1 to 60 or no skill).
bool readRunLine(const std::string& line, RunReport& run);

}  // namespace instrumentation
