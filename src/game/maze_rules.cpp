#include "game/maze_rules.h"

#include "game/game_context.h"

namespace {
const Direction* const AllDirections[5] = {&directions::none, &directions::left, &directions::right,
                                           &directions::up, &directions::down};
}  // namespace

const Direction& directionNamed(const std::string& name) {
    for (const Direction* direction : AllDirections) {
        if (name == direction->name) return *direction;
    }
    return directions::none;
}

bool isDirectionName(const std::string& word) {
    for (const Direction* direction : AllDirections) {
        if (word == direction->name) return true;
    }
    return false;
}

int tileScreenX(int col) { return game.boardX + tileCorner(col, game.scale); }
int tileScreenY(int row) { return game.boardY + tileCorner(row, game.scale); }

bool canMove(int col, int row, const std::string& direction) {
    const Direction& step = directionNamed(direction);
    const int targetCol = col + step.dCol;
    const int targetRow = row + step.dRow;
    // Row and column 0 and 16 frame the visible maze; nobody walks there, even
    // where the level leaves floor. Anything further out is refused the same
    // way, so a figure can never index outside the maze.
    if (!isMazeTile(targetCol, targetRow)) return false;
    return !isWall(game.play.maze[targetCol][targetRow]);
}
