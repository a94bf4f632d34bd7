#include "game/maze_rules.h"

#include "core/game_context.h"

namespace {
bool isWall(int code) { return code >= 1 && code <= 16; }
}  // namespace

bool canMove(int col, int row, const std::string& direction) {
    int targetCol = col;
    int targetRow = row;
    if (direction == "down") targetRow += 1;
    else if (direction == "up") targetRow -= 1;
    else if (direction == "right") targetCol += 1;
    else if (direction == "left") targetCol -= 1;
    // Row and column 0 and 16 frame the visible maze; nobody walks there, even
    // where the level leaves floor. Anything further out is refused the same
    // way, so a figure can never index outside the maze.
    if (targetCol < 1 || targetCol > 15 || targetRow < 1 || targetRow > 15) return false;
    return !isWall(game.play.maze[targetCol][targetRow]);
}
