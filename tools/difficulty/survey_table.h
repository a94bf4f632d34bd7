#pragma once
// The automatic player's survey (grovetide_autoplay --survey) summed up per
// level and skill: the share of runs won, the lives lost, the time a win took.
#include <istream>
#include <string>
#include <vector>

struct SkillFigures {
    int runs = 0;
    int wins = 0;
    double livesLost = 0;   // mean over every run; a lost run counts all nine
    double winSeconds = 0;  // mean over the won runs, 0 when none was won

    double winShare() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

struct LevelFigures {
    int level = 0;
    SkillFigures skills[3];  // easy, medium, hard
};

// Levels 1..60 in order. False with a reason for a line that is not a run's.
bool readSurvey(std::istream& in, std::vector<LevelFigures>& levels, std::string& error);

// "hard" no harder than "easy": won as often, with no more lives lost, no slower.
bool hardAsEasyAsEasy(const LevelFigures& level);

// The difficulty table and its headline figures as Markdown.
std::string markdownTable(const std::vector<LevelFigures>& levels, int seeds);
