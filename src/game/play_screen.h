#pragma once

// Drawing of the play screen, in the order the play frame calls it. These
// only draw: drawing a picture again changes nothing in the game.
void drawHudPanel();      // the status panel background alone
// The status panel's part of its picture, and nothing of the maze's part:
// on the wide handheld the panel's picture is the whole screen's backdrop.
void drawHudPanelBesideMaze();
void drawMazeScene();     // status panel background, level background, walls, fruits
void drawPlayer();
void drawEnemies();
void drawHud();           // the "X" of the quit question, score and lives
void drawScorePopups();   // the floating scores, newest first

// The still part of the maze (panel, level picture, walls, shadows) is kept
// composed between frames; off, every frame draws it afresh. The screen is
// the same either way.
void setMazeCaching(bool enabled);
