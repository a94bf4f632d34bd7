#pragma once
// The player's volume keys: music and effects together, louder or softer in
// eight steps, at once and for the rest of the run, with a small level meter
// shown over whatever screen is up for a second.
#include <SDL.h>

constexpr int VolumeSteps = 8;

// Stores the music and effects volumes (0..128) chosen by the sound question;
// they reach the mixer as the sounds and the music start.
void setAudioLevels(int musicVolume, int effectsVolume);
// One step up (+1) or down (-1), applied to the mixer at once; shows the meter.
void stepVolume(int direction);
// The current step, 0 (silent) to VolumeSteps.
int volumeStep();
// Counts the meter's second down; the input poll calls it once a frame.
void tickVolumeMeter();
// Frames the meter has left on screen.
int volumeMeterFrames();

// The meter is laid over the finished frame just for presenting it: drawn
// before the flip and the pixels under it put back after, so that no screen
// and no transition ever finds it in its picture.
void drawVolumeMeter(SDL_Surface* screen);
void eraseVolumeMeter(SDL_Surface* screen);
