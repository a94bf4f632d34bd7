#pragma once
#include <string>

// May a figure on tile (col, row) step into the neighbouring tile in direction?
// The one passability rule shared by the player and the enemies.
bool canMove(int col, int row, const std::string& direction);
