#pragma once

// The exit countdown, its streams, digit and animation; completes the level.
void updateExit();
void startCountdownStreams();
void setStream(int index, int x, int y, const char* heading);
