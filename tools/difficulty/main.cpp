// The difficulty curve of the levels from the automatic player's survey: a
// table for the levels' README and a plot beside it.
//
//   grovetide_autoplay --survey 12 --media build/media > survey.txt
//   difficulty_report survey.txt levels/README.md levels/difficulty.png
//
// The table replaces whatever stands between the README's two markers
// "<!-- difficulty table -->" and "<!-- end of difficulty table -->".
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "difficulty_plot.h"
#include "survey_table.h"

namespace {

constexpr const char* TableStart = "<!-- difficulty table -->";
constexpr const char* TableEnd = "<!-- end of difficulty table -->";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: difficulty_report SURVEY README PLOT.png\n");
        return 2;
    }
    std::ifstream survey(argv[1]);
    if (!survey) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::vector<LevelFigures> levels;
    std::string error;
    if (!readSurvey(survey, levels, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    int seeds = 0;
    for (const LevelFigures& level : levels) {
        for (const SkillFigures& f : level.skills) seeds = std::max(seeds, f.runs);
    }

    std::ifstream readmeIn(argv[2]);
    std::stringstream text;
    text << readmeIn.rdbuf();
    std::string readme = text.str();
    const size_t start = readme.find(TableStart), end = readme.find(TableEnd);
    if (start == std::string::npos || end == std::string::npos || end < start) {
        std::fprintf(stderr, "%s: no '%s' ... '%s' markers\n", argv[2], TableStart, TableEnd);
        return 1;
    }
    const size_t from = start + std::string(TableStart).size();
    readme.replace(from, end - from, "\n" + markdownTable(levels, seeds));
    std::ofstream(argv[2], std::ios::binary) << readme;

    if (!writeDifficultyPlot(levels, argv[3])) return 1;
    std::printf("table in %s, plot in %s\n", argv[2], argv[3]);
    return 0;
}
