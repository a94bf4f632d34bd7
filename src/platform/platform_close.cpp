// The end of the run. With SDL 1.2 over SDL2 (sdl12-compat, what newer
// systems and handhelds ship) an audio device still open at exit keeps SDL's
// audio thread calling the mixer while the process takes it apart: a crash
// at exit, about one run in three. So the audio goes first, while the game
// still stands, and SDL is shut down before the launcher takes over.
#include "platform/platform_close.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/platform_state.h"
#include "platform/video.h"

void closePlatform() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Emptied now, so that their destructors have nothing left to give
        // back to a closed mixer.
        for (SoundEffect& effect : platformState().sounds) effect = SoundEffect{};
        platformState().music = MusicTrack{};
        // The mixer counts its openings; only the last close shuts the device.
        while (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) Mix_CloseAudio();
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) return;
    freeBackBuffers();
    SDL_Quit();
    // The display surface went with SDL.
    platformState().video.screen = nullptr;
    platformState().video.joystick = nullptr;
}

void endProgram(int status) {
    closePlatform();
    std::exit(status);
}
