#pragma once

void nextLevel();
// Closing the window during a level keeps the game as the quit question's
// "Yes" does; between levels (the statistics pages) and outside a game there
// is nothing to keep. True when a game was kept.
bool keepGameOnClose();
void spawnEnemyEffect(int x, int y);
void stepEnemyEffects();
void startPlayerSparkle(int x, int y);
