/*
 * Turns one parsed map into the stored grid and slots in two passes. The first pass builds a wall
 * map of the whole maze; the second writes the codes, because wallCodeAt judges a wall by its
 * neighbours.
 */
#include "level_compiler.h"

#include "level_notation.h"
#include "wall_codes.h"

namespace levelgen {

CompiledLevel compileLevel(const SourceLevel& source) {
    CompiledLevel level;
    level.word = source.name;

    // Zero-initialised, so column 0 and row 0 stay open; each stored index is the source index +
    // 1.
    WallMap walls{};
    for (int row = 1; row <= kMazeSize; ++row)
        for (int col = 1; col <= kMazeSize; ++col)
            walls[col][row] = source.rows[row - 1][col - 1] == kWallChar;

    int nextEnemySlot = kFirstEnemySlot;
    for (int row = 1; row <= kMazeSize; ++row) {
        for (int col = 1; col <= kMazeSize; ++col) {
            const char c = source.rows[row - 1][col - 1];
            int& tile = level.tiles[col][row];
            // Only walls and fruits write a tile code; floor, start, exit and enemy squares keep
            // the grid's zero.
            if (c == kWallChar) tile = wallCodeAt(walls, col, row);
            else if (isFruitChar(c)) tile = kFruitBase + fruitKindOf(c);
            else if (c == kStartChar) level.slots[kStartSlot] = {col, row, 0};
            else if (c == kExitChar) level.slots[kExitSlot] = {col, row, 0};
            else if (isEnemyChar(c) && nextEnemySlot < kFirstEnemySlot + kMaxEnemies)
                level.slots[nextEnemySlot++] = {col, row, enemyKindOf(c)};
        }
    }
    return level;
}

}  // namespace levelgen
