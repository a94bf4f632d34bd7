#pragma once
// Starts a recorded game as the menus started it when it was played: a new
// game at its level and skill, or the save's game as "Continue" does.
void startRecordedGame(int startLevel, int skill, bool continued);
