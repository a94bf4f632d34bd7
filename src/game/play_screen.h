#pragma once

// Drawing of the play screen, in the order the play frame calls it.
void drawHudPanel();      // the status panel background alone
void drawMazeScene();     // status panel background, level background, walls, fruits
void drawPlayer();
void drawEnemies();
void drawHud();           // the "X" (may open the quit question), score and lives
void drawScorePopups();   // draws and ages the floating scores

// The still part of the maze (panel, level picture, walls, shadows) is kept
// composed between frames; off, every frame draws it afresh. The screen is
// the same either way.
void setMazeCaching(bool enabled);
