/*
 * Measures compiled levels for the designer and prints the figures. measureLevel counts fruits and
 * enemies from the grid and slots and takes the maze figures from the analysis helpers.
 * printStatsTable measures each level in turn and lays the figures out in fixed-width columns.
 * levelAsText turns a compiled level back into source characters.
 */
#include "level_report.h"

#include <algorithm>

#include "level_notation.h"

namespace levelgen {

LevelStats measureLevel(const CompiledLevel& level) {
    LevelStats stats;
    // Only visible cells 1..15 count; a fruit code in column or row 0 is ignored.
    for (int col = 1; col <= kMazeSize; ++col)
        for (int row = 1; row <= kMazeSize; ++row)
            if (isFruitCode(level.tiles[col][row])) {
                ++stats.fruitsByKind[level.tiles[col][row] - kFruitBase];
                ++stats.fruits;
            }
    const DistanceGrid fromStart = distancesFrom(level, level.start().col, level.start().row);
    for (int s = kFirstEnemySlot; s < kFirstEnemySlot + kMaxEnemies; ++s) {
        const Slot& slot = level.slots[s];
        // Kind 0 marks an empty slot; kinds outside 1..10 are skipped too, so enemiesByKind is
        // indexed only within its 11 entries.
        if (slot.kind < 1 || slot.kind > kEnemyKinds) continue;
        ++stats.enemiesByKind[slot.kind];
        ++stats.enemies;
        // An enemy outside the visible maze still counts, but it is not looked up in the distance
        // grid and plays no part in nearestEnemy.
        if (!insideMaze(slot.col, slot.row)) continue;
        const int steps = fromStart[slot.col][slot.row];
        // kUnreachable means none found yet, so the first reachable enemy always sets it; after
        // that the smaller count wins. For example, steps 7 then 4 leave 4.
        if (steps != kUnreachable && (stats.nearestEnemy == kUnreachable || steps < stats.nearestEnemy))
            stats.nearestEnemy = steps;
    }
    stats.passable = passableCellCount(level);
    stats.deadEnds = deadEndCount(level);
    stats.walk = shortestWalk(level);
    return stats;
}

std::string fruitSummary(const LevelStats& stats) {
    std::string text;
    for (int kind = 0; kind < kFruitKinds; ++kind) {
        if (!stats.fruitsByKind[kind]) continue;
        if (!text.empty()) text += ' ';
        // fruitChar gives the kind's letter, so six fruits of kind 2 read "c6".
        text += fruitChar(kind) + std::to_string(stats.fruitsByKind[kind]);
    }
    return text;
}

std::string enemySummary(const LevelStats& stats) {
    std::string text;
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        if (!stats.enemiesByKind[kind]) continue;
        if (!text.empty()) text += ' ';
        // One enemy of kind 10 reads "10x1"; kinds are written as numbers here, not as their map
        // digit.
        text += std::to_string(kind) + "x" + std::to_string(stats.enemiesByKind[kind]);
    }
    return text;
}

void printStatsTable(FILE* out, const std::vector<CompiledLevel>& levels) {
    std::fprintf(out, "%5s %-20s %3s %-28s %3s %-26s %4s %4s %6s %4s\n", "level", "name", "fr", "fruits by kind",
                 "en", "enemies by kind", "pass", "dead", "walk", "near");
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelStats stats = measureLevel(levels[i]);
        char walk[16];
        // An unreachable walk prints as "-"; an estimated walk gets a "~" prefix, as in "~58".
        if (stats.walk.steps == kUnreachable) std::snprintf(walk, sizeof walk, "-");
        else std::snprintf(walk, sizeof walk, "%s%d", stats.walk.exact ? "" : "~", stats.walk.steps);
        char near[16];
        // With no reachable enemy the column shows "-".
        if (stats.nearestEnemy == kUnreachable) std::snprintf(near, sizeof near, "-");
        else std::snprintf(near, sizeof near, "%d", stats.nearestEnemy);
        std::fprintf(out, "%5zu %-20s %3d %-28s %3d %-26s %4d %4d %6s %4s\n", i + 1, levels[i].word.c_str(),
                     stats.fruits, fruitSummary(stats).c_str(), stats.enemies, enemySummary(stats).c_str(),
                     stats.passable, stats.deadEnds, walk, near);
    }
    std::fprintf(out, "walk: shortest steps from the start over every fruit to the exit (~ estimated); "
                      "near: steps from the start to the closest enemy\n");
}

std::string levelAsText(const CompiledLevel& level) {
    std::array<std::string, kMazeSize> rows;
    for (int row = 1; row <= kMazeSize; ++row) {
        std::string& line = rows[row - 1];
        for (int col = 1; col <= kMazeSize; ++col) {
            const int code = level.tiles[col][row];
            // Wall codes become '#', fruit codes their letter, and any other code '.'.
            line += isWallCode(code) ? kWallChar : isFruitCode(code) ? fruitChar(code - kFruitBase) : kFloorChar;
        }
    }
    // Slots outside 1..15 are skipped, so an unused slot at (0, 0) draws nothing.
    auto mark = [&](const Slot& slot, char c) {
        if (insideMaze(slot.col, slot.row)) rows[slot.row - 1][slot.col - 1] = c;
    };
    // Enemies are drawn first, then the exit, then the start, so on a shared cell the start wins
    // over the exit and both win over an enemy.
    for (int s = kFirstEnemySlot; s < kFirstEnemySlot + kMaxEnemies; ++s)
        if (level.slots[s].kind >= 1 && level.slots[s].kind <= kEnemyKinds)
            mark(level.slots[s], enemyChar(level.slots[s].kind));
    mark(level.exit(), kExitChar);
    mark(level.start(), kStartChar);
    std::string text;
    for (const std::string& line : rows) text += line + '\n';
    return text;
}

}  // namespace levelgen
