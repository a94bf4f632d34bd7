#pragma once
#include "level_data.h"

namespace levelgen {

// Which neighbours of a wall are walls too: 1 above, 2 right, 4 below, 8 left.
// The wall sheets draw frame n as the piece joining exactly those sides.
constexpr int kJoinsUp = 1;
constexpr int kJoinsRight = 2;
constexpr int kJoinsDown = 4;
constexpr int kJoinsLeft = 8;

using WallMap = std::array<std::array<bool, kGridSize>, kGridSize>;  // [col][row]

// The code of the wall at (col, row): its join mask, or 16 for a wall standing
// alone. Only cells inside 1..15 can join; the stored border is never a wall.
int wallCodeAt(const WallMap& walls, int col, int row);

// The walls of a stored level, read from its tile codes.
WallMap wallsOf(const TileGrid& tiles);

}  // namespace levelgen
