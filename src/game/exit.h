#pragma once
// The exit: hidden while fruits remain, then a ten-second countdown with a big
// fading digit and two particle streams pointing along the status panel.
// Standing on it pays the frames left; running out ends the level anyway. The
// play phase calls the rule steps and the drawings below in its frame order.
#include "game/play_state.h"

// Rules
// The frame the last fruit is gone: the countdown starts, nothing shows yet.
void openExitOnceTheFruitsAreGone();
bool exitCountdownRunning();
// The exit tile of the level being played (completing it moves the level on).
LevelSlot exitOfThisLevel();
void countDownExit();
// The streams move on and sweep along the panel.
void stepCountdownStreams();
// Standing on the exit pays the frames left and completes the level; true then.
bool leaveByTheExitWhenReached(const LevelSlot& exitTile);
// Frames 1..49 once, then 6..49 over and over.
void animateExit();
void stepExitSmoke();
// The last frame of the countdown completes the level.
void endLevelWhenCountdownRunsOut();
// A new second of the countdown restarts the streams.
void startCountdownStreams();
void setStream(int index, int x, int y, const char* heading);

// Drawings
void drawCountdownStreams();
// The seconds left, sliding and fading within each second.
void drawCountdownDigit();
void drawExit(const LevelSlot& exitTile);
void drawExitSmoke();
