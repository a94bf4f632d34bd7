#pragma once

// A new game from the level with that index: lives, score, the level's set-up
// and the fade into it. What "init_game" does with the chosen start level.
void startGameAt(int levelIndex);
void nextLevel();
// Closing the window during a level keeps the game as the quit question's
// "Yes" does; between levels (the statistics pages) and outside a game there
// is nothing to keep. True when a game was kept.
bool keepGameOnClose();
void spawnEnemyEffect(int x, int y);
void stepEnemyEffects();
void startPlayerSparkle(int x, int y);
