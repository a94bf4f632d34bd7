#pragma once

// The player has just arrived on a new tile: count the step, eat a fruit.
void tileArrival();
// Starts the appearing sparkle at every enemy of the level.
void enemyAppearStep();
