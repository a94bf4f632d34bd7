#pragma once

// The level has ended (exit reached or countdown run out).
void levelComplete();
// Prepares statistics page n (1..4) and starts its crossfade.
void statisticsStep(int n);
// Draws statistics page p (0..4) on the screen.
void drawStatisticsPage(int p);
// The "Time:" figure: whole seconds at 25 frames a second, up to 999.
const char* statisticsTimeText(int playFrames);
// Counts one more completed level: every third gives a life. True when this
// one did.
bool countTowardsBonusLife(int& bonusLifeCounter, int& lives);
