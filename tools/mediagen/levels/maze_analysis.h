#pragma once
// Walking a stored level the way the game does: a figure moves one tile up,
// down, left or right, never out of columns and rows 1..15 and never into a wall.
#include "level_data.h"

namespace levelgen {

constexpr int kUnreachable = -1;
using DistanceGrid = std::array<std::array<int, kGridSize>, kGridSize>;  // [col][row]

bool isPassable(const CompiledLevel& level, int col, int row);
int passableNeighbours(const CompiledLevel& level, int col, int row);

// Steps from (col, row) to every tile, kUnreachable where no walk leads.
DistanceGrid distancesFrom(const CompiledLevel& level, int col, int row);

int passableCellCount(const CompiledLevel& level);
// Passable tiles with exactly one passable neighbour.
int deadEndCount(const CompiledLevel& level);

struct WalkLength {
    int steps = kUnreachable;  // kUnreachable when a fruit or the exit cannot be reached
    bool exact = false;        // false: a good tour found by search, perhaps not the best
};

// The shortest walk from the start that eats every fruit and then stands on
// the exit. Exact for up to kExactWalkFruits fruits, estimated above that.
constexpr int kExactWalkFruits = 16;
WalkLength shortestWalk(const CompiledLevel& level);

}  // namespace levelgen
