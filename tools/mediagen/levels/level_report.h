#pragma once
// What the level designer looks at: a table of every level's figures and any
// single level drawn back in the source notation.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "level_data.h"
#include "maze_analysis.h"

namespace levelgen {

struct LevelStats {
    std::array<int, kFruitKinds> fruitsByKind{};
    int fruits = 0;
    std::array<int, kEnemyKinds + 1> enemiesByKind{};  // index = kind
    int enemies = 0;
    int passable = 0;
    int deadEnds = 0;
    WalkLength walk;
    int nearestEnemy = kUnreachable;  // steps from the start to the closest enemy
};

LevelStats measureLevel(const CompiledLevel& level);

// "a4 c6": fruit count per kind letter; "1x2 10x1": enemies per kind.
std::string fruitSummary(const LevelStats& stats);
std::string enemySummary(const LevelStats& stats);

void printStatsTable(FILE* out, const std::vector<CompiledLevel>& levels);

// The level's 15 rows in the notation of the sources, one line each.
std::string levelAsText(const CompiledLevel& level);

}  // namespace levelgen
