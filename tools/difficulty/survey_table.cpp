/*
 * Reads the survey's run lines into figures per level and skill, then renders them as Markdown.
 * readSurvey counts runs and wins and sums lives and frames, and only after the last line turns
 * the sums into means. markdownTable multiplies those means back into totals, weighted by runs or
 * wins, for each skill's figures over all levels. It then lists the levels no skill won and the
 * levels where hard is no harder than easy, and writes one row per level.
 */
#include "survey_table.h"

#include <cstdio>
#include <sstream>

#include "game/level_setup.h"
#include "game/skills.h"
#include "instrumentation/run_line.h"

namespace {

constexpr double FramesPerSecond = 25.0;

// All three arguments go to snprintf as doubles, so a pattern may use at most three conversions
// and each must take a double.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

}  // namespace

bool readSurvey(std::istream& in, std::vector<LevelFigures>& levels, std::string& error) {
    // The result always holds PlayableLevels entries numbered from 1, including for an empty
    // survey.
    levels.assign(PlayableLevels, LevelFigures{});
    for (int i = 0; i < PlayableLevels; ++i) levels[i].level = i + 1;
    // Sums the frames of won runs for each level and skill at (level-1)*3+skill, kept apart from
    // winSeconds until they are averaged.
    std::vector<double> frameSums(PlayableLevels * 3, 0);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A blank line is skipped but still counted, so the line number in an error message
        // matches the file.
        if (line.empty()) continue;
        instrumentation::RunReport run;
        if (!instrumentation::readRunLine(line, run)) {
            error = "line " + std::to_string(number) + " is not a run: " + line;
            return false;
        }
        SkillFigures& f = levels[run.level - 1].skills[run.skill];
        f.runs += 1;
        // A lost run counts nine lives. For 4 runs, three won losing 1, 0 and 2 lives and one
        // lost, the mean below is (1+0+2+9)/4 = 3.0.
        f.livesLost += run.won ? run.livesLost : 9;
        if (run.won) {
            f.wins += 1;
            frameSums[(run.level - 1) * 3 + run.skill] += run.frames;
        }
    }
    for (LevelFigures& level : levels) {
        for (int s = 0; s < 3; ++s) {
            SkillFigures& f = level.skills[s];
            // Sums are divided only when the count is non-zero; otherwise the figure stays 0.
            if (f.runs) f.livesLost /= f.runs;
            if (f.wins) f.winSeconds = frameSums[(level.level - 1) * 3 + s] / f.wins / FramesPerSecond;
        }
    }
    return true;
}

bool hardAsEasyAsEasy(const LevelFigures& level) {
    const SkillFigures& easy = level.skills[0];
    const SkillFigures& hard = level.skills[2];
    // A level where neither easy nor hard has a run has every figure 0 and so counts as alike.
    return hard.winShare() >= easy.winShare() && hard.livesLost <= easy.livesLost &&
           hard.winSeconds <= easy.winSeconds;
}

std::string markdownTable(const std::vector<LevelFigures>& levels, int seeds) {
    std::ostringstream out;
    // Headline figures: by skill over all levels, and the levels to watch.
    out << "Measured by the automatic player over " << seeds
        << " seeds a level and skill (`grovetide_autoplay --survey`): the share of runs won, the lives lost "
           "(a lost run counts all nine) and the seconds a win took.\n\n";
    out << "| skill | levels won by every seed | share of runs won | lives lost a level | seconds a won level |\n";
    out << "|---|---|---|---|---|\n";
    for (int s = 0; s < 3; ++s) {
        int allWon = 0, runs = 0, wins = 0;
        double lives = 0, seconds = 0;
        for (const LevelFigures& level : levels) {
            const SkillFigures& f = level.skills[s];
            // Counts a level only if it had at least one run and every run was won.
            if (f.runs && f.wins == f.runs) ++allWon;
            runs += f.runs;
            wins += f.wins;
            // Multiplying the means back by runs or wins restores totals, so a level with more
            // runs weighs more in the skill's overall figure.
            lives += f.livesLost * f.runs;
            seconds += f.winSeconds * f.wins;
        }
        out << "| " << skillName(s) << " | " << allWon << " of " << levels.size() << " | "
            << format("%.0f%%", runs ? 100.0 * wins / runs : 0) << " | " << format("%.1f", runs ? lives / runs : 0)
            << " | " << format("%.0f", wins ? seconds / wins : 0) << " |\n";
    }
    std::string unwon, alike;
    for (const LevelFigures& level : levels) {
        bool anyWin = false;
        for (const SkillFigures& f : level.skills) anyWin = anyWin || f.wins > 0;
        if (!anyWin) unwon += (unwon.empty() ? "" : ", ") + std::to_string(level.level);
        if (hardAsEasyAsEasy(level)) alike += (alike.empty() ? "" : ", ") + std::to_string(level.level);
    }
    out << "\nLevels no skill won: " << (unwon.empty() ? "none" : unwon)
        << ". Levels \"hard\" won as easily as \"easy\" (as often, with no more lives lost, no slower): "
        << (alike.empty() ? "none" : alike) << ".\n\n";
    out << "| level | easy: won, lives lost, s | medium | hard |\n";
    out << "|---|---|---|---|\n";
    for (const LevelFigures& level : levels) {
        out << "| " << level.level;
        for (const SkillFigures& f : level.skills) {
            out << " | " << format("%.0f%%, %.1f, ", 100 * f.winShare(), f.livesLost)
                << (f.wins ? format("%.0f", f.winSeconds) : std::string("-"));
        }
        out << " |\n";
    }
    return out.str();
}
