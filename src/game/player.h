#pragma once
#include <string>

// One frame of the player walking in direction (its moveDir).
void stepPlayer(const std::string& direction);
