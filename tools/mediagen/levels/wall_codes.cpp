#include "wall_codes.h"

namespace levelgen {

namespace {
bool wallAt(const WallMap& walls, int col, int row) {
    return insideMaze(col, row) && walls[col][row];
}
}  // namespace

int wallCodeAt(const WallMap& walls, int col, int row) {
    int mask = 0;
    if (wallAt(walls, col, row - 1)) mask |= kJoinsUp;
    if (wallAt(walls, col + 1, row)) mask |= kJoinsRight;
    if (wallAt(walls, col, row + 1)) mask |= kJoinsDown;
    if (wallAt(walls, col - 1, row)) mask |= kJoinsLeft;
    return mask == 0 ? kLoneWall : mask;
}

WallMap wallsOf(const TileGrid& tiles) {
    WallMap walls{};
    for (int col = 0; col < kGridSize; ++col)
        for (int row = 0; row < kGridSize; ++row) walls[col][row] = isWallCode(tiles[col][row]);
    return walls;
}

}  // namespace levelgen
