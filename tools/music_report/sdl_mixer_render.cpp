/*
 * Plays the module with SDL_mixer while SDL's disk driver writes the mixed output to a scratch
 * file. It waits until playback ends, shuts SDL down, reads the file back as 16-bit little-endian
 * stereo and deletes it. Silent frames at both ends are then trimmed away. SDL is initialised and
 * quit within every call.
 */
#include "sdl_mixer_render.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

StereoAudio renderWithSdlMixer(const std::string& modulePath, int sampleRate, const std::string& scratchFile,
                               std::string& problem) {
    StereoAudio audio;
    audio.sampleRate = sampleRate;
    // These variables are set before SDL_Init so that the driver is chosen from them. A delay of 0
    // keeps the driver from pacing itself in real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", scratchFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(sampleRate, AUDIO_S16LSB, 2, 1024) != 0) {
        problem = std::string("SDL_mixer cannot open the disk audio driver: ") + SDL_GetError();
        SDL_Quit();
        return audio;
    }
    if (Mix_Music* music = Mix_LoadMUS(modulePath.c_str())) {
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        Mix_PlayMusic(music, 0);
        while (Mix_PlayingMusic()) SDL_Delay(2);
        Mix_FreeMusic(music);
    } else {
        problem = modulePath + ": SDL_mixer cannot load it: " + Mix_GetError();
    }
    Mix_CloseAudio();
    SDL_Quit();

    // The file is read only after Mix_CloseAudio and SDL_Quit have stopped the driver.
    std::ifstream in(scratchFile, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(scratchFile.c_str());
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The low byte comes first, matching the AUDIO_S16LSB format opened above.
        int16_t v = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        audio.samples.push_back(v / 32768.0f);
    }
    // The driver writes silence while the module loads and after it ends,
    // until the device closes: the song is where the sound is.
    auto quiet = [&](size_t frame) {
        return std::fabs(audio.samples[2 * frame]) < 1e-4f && std::fabs(audio.samples[2 * frame + 1]) < 1e-4f;
    };
    size_t begin = 0, end = audio.samples.size() / 2;
    while (begin < end && quiet(begin)) ++begin;
    while (end > begin && quiet(end - 1)) --end;
    audio.samples = std::vector<float>(audio.samples.begin() + static_cast<long>(2 * begin),
                                       audio.samples.begin() + static_cast<long>(2 * end));
    return audio;
}
