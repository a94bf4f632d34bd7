#pragma once
// The maze's vocabulary: the directions a figure walks in, what a tile code
// means, where a tile lies on the screen, and the one passability rule.
#include <string>

// A way to walk. Directions are kept as their names (in the play state, the
// continue file and its checks), and every offset, reversal and animation row
// is looked up here by name.
struct Direction {
    const char* name;  // the word the continue file writes
    int dCol, dRow;    // the neighbouring tile, one step on
    const char* opposite;
    // The row of the walking animation in the figures' sheets (right, left,
    // down, up); -1 for standing.
    int sheetRow;
};

namespace directions {
inline constexpr Direction none{"none", 0, 0, "none", -1};
inline constexpr Direction left{"left", -1, 0, "right", 1};
inline constexpr Direction right{"right", 1, 0, "left", 0};
inline constexpr Direction up{"up", 0, -1, "down", 3};
inline constexpr Direction down{"down", 0, 1, "up", 2};
}  // namespace directions

// The four ways to walk, in the order an enemy's random draw picks them from.
inline constexpr const Direction* WalkingDirections[4] = {&directions::left, &directions::right, &directions::up,
                                                          &directions::down};

// The direction of that name; any other word stands still ("none").
const Direction& directionNamed(const std::string& name);
// Whether word is one of the five direction names.
bool isDirectionName(const std::string& word);

// Tile codes: 1 to 16 are walls, 100 to 115 the sixteen fruits, anything else floor.
constexpr int FirstFruitCode = 100;
constexpr int LastFruitCode = 115;
constexpr bool isWall(int code) { return code >= 1 && code <= 16; }
constexpr bool isFruit(int code) { return code >= FirstFruitCode && code <= LastFruitCode; }
// 0 for the first fruit of the sheet, 15 for the last.
constexpr int fruitKind(int code) { return code - FirstFruitCode; }

// The visible maze is tiles 1 to 15 each way; row and column 0 and 16 frame it.
constexpr int FirstMazeTile = 1;
constexpr int LastMazeTile = 15;
constexpr bool isMazeTile(int col, int row) {
    return col >= FirstMazeTile && col <= LastMazeTile && row >= FirstMazeTile && row <= LastMazeTile;
}

// A tile is 16 pixels square at scale 1.
constexpr int TilePixels = 16;
// The top-left corner of tile index (a column or a row) from the board's
// corner, in the pixels of scale.
constexpr int tileCorner(int index, int scale) { return (index - 1) * TilePixels * scale; }
// The same on the screen, at the game's scale: the board starts at (boardX, boardY).
int tileScreenX(int col);
int tileScreenY(int row);

// May a figure on tile (col, row) step into the neighbouring tile in direction?
// The one passability rule shared by the player and the enemies.
bool canMove(int col, int row, const std::string& direction);
