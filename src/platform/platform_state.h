#pragma once
// What the platform layer keeps for the whole run: the screen's size and
// scale, the display and its buffers, the input and where its events come
// from, the image archive, the sound bank, the volumes and the frame timer.
// It knows nothing of the game. The game context is built on it
// (game/game_context.h), so the game reads these as game.video, game.input and
// so on, while platform code reaches the same record through platformState().
#include "platform/event_source.h"
#include "platform/frame_timer.h"
#include "platform/input.h"
#include "platform/resource_pack.h"
#include "platform/sound.h"
#include "platform/video.h"

struct PlatformState {
    int scale = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int fps = 25;
    int musicVolume = 0;    // 0..128
    int effectsVolume = 0;  // 0..128
    FrameTimer timer;
    Video video;
    InputState input;
    // SDL's queue while a person plays; a recording while one is played back.
    EventSource eventSource = takeSdlEvent;
    ResourcePack pack;
    SoundEffect sounds[SOUND_COUNT];
    MusicTrack music;
    // Frames the volume meter has left on screen.
    int volumeMeterFrames = 0;
};

// The record platform code works on; bound once, before main(), to the game
// context's own part (usePlatformState).
extern PlatformState* currentPlatformState;
inline PlatformState& platformState() { return *currentPlatformState; }
void usePlatformState(PlatformState& state);
