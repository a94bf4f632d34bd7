#pragma once

// "init_game": a new game from the start level chosen in the menus.
void initGame();
// "gra": one frame of play, whichever phase the level is in.
void playFrame();
// A new game from the level with that index: lives, score, the level's set-up
// and the fade into it. What "init_game" does with the chosen start level.
void startGameAt(int levelIndex);
void nextLevel();
// Closing the window during a level keeps the game as the quit question's
// "Yes" does; between levels (the statistics pages) and outside a game there
// is nothing to keep. True when a game was kept.
bool keepGameOnClose();
void spawnEnemyEffect(int x, int y);
// The enemies' appearing sparkles, a pool of slots each busy for 4 * fps
// frames: the busy slots' sparkles move on, are drawn, and then count the
// frame (so a slot's last frame is still drawn).
void stepEnemyEffects();
void drawEnemyEffects();
void countDownEnemyEffects();
void startPlayerSparkle(int x, int y);
// The sparkles and streams an earlier game in this run left running (a game
// quit or lost while they lived): a new or continued game starts without them,
// as it would in a program just started.
void clearEarlierGameEffects();
