#pragma once
#include <string>
#include <vector>

#include "survey_table.h"

// Three panels over the levels 1 to 60, one line per skill: the share of runs
// won, the lives lost, the seconds a win took. False after a message when the
// PNG cannot be written.
bool writeDifficultyPlot(const std::vector<LevelFigures>& levels, const std::string& path);
