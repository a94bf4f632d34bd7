// Placeholder definitions until the gameplay lands.
#include "core/state_handlers.h"
#include "game/continue_file.h"
#include "game/level_setup.h"
#include "game/play_screen.h"

void initGame() {}
void playFrame() {}
// Reports success without reading anything, so start-up goes on as if the levels were loaded.
bool loadLevels(const char*, const char*) { return true; }
void setupLevel() {}
void loadLevelLook() {}
void startExitSmoke(int, int) {}
void drawHudPanel() {}
void drawMazeScene() {}
void drawPlayer() {}
void drawEnemies() {}
void drawHud() {}
void drawScorePopups() {}
// No continue file is ever found, and loading or writing one always reports failure.
bool continueFileExists() { return false; }
bool loadContinueFile() { return false; }
bool writeContinueFile() { return false; }
