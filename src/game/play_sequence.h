#pragma once

// A new game from the level with that index: lives, score, the level's set-up
// and the fade into it. What "init_game" does with the chosen start level.
void startGameAt(int levelIndex);
void nextLevel();
void spawnEnemyEffect(int x, int y);
void stepEnemyEffects();
void startPlayerSparkle(int x, int y);
