#pragma once
#include <string>

// One frame of the player walking in direction (its moveDir).
void stepPlayer(const std::string& direction);

// A touched player blinks, untouchable, for a while: the count runs down one a
// frame, except while the game is paused. The count as this frame leaves it
// (the figure shows when it is 1 modulo 4, and not yet on the frame it ends):
int blinkAfterThisFrame();
void countDownBlinking();
