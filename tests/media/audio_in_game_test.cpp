// An effect played through the game's own sound layer reaches the output at
// full volume and is silent when sound was declined. The disk audio driver
// writes the mixed output to a file we can read back.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio_file_readers.h"
#include "platform/sound.h"
#include "platform/volume_control.h"
#include "support/test_support.h"

namespace {

// Opens the mixer on the disk driver as the game opens it, runs `play`, and
// returns the peak of everything the mixer wrote from `skipSeconds` on, as a
// fraction of full scale.
template <class Play>
double peakOfMixedOutput(Play play, double skipSeconds = 0.0) {
    testing_support::TempDir temp;
    const std::string output = (temp.path() / "mixed.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    EXPECT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 128), 0) << Mix_GetError();
    play(output);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    auto bytes = audio_test::readFile(output);
    const size_t skip = static_cast<size_t>(skipSeconds * 22050) * 4;
    EXPECT_GT(bytes.size(), skip + 1000) << "the disk driver wrote too little";
    int peak = 0;
    for (size_t i = skip; i + 1 < bytes.size(); i += 2) {
        int16_t v;
        std::memcpy(&v, &bytes[i], 2);
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return peak / 32768.0;
}

// Plays `file` once on channel 1 at the given effects volume.
double peakOfPlayedEffect(const char* file, int volume) {
    return peakOfMixedOutput([&](const std::string&) {
        SoundEffect effect;
        std::string dir = testing_support::generatedMediaDir();
        effect.Load(dir.c_str(), file);
        EXPECT_NE(effect.chunk, nullptr);
        setAudioLevels(volume, volume);
        effect.Play(1, 0);
        // The disk driver runs far faster than real time; wait for the
        // channel to finish, with a bound in case it never does.
        for (int polls = 0; Mix_Playing(1) && polls < 20000; ++polls) SDL_Delay(1);
        EXPECT_EQ(Mix_Playing(1), 0);
        Mix_HaltChannel(1);
    });
}

// Plays a module as level music until the mixer has written `seconds` of it.
double peakOfPlayedMusic(const char* file, int volume, double seconds) {
    return peakOfMixedOutput(
        [&](const std::string& output) {
            MusicTrack track;
            std::string dir = testing_support::generatedMediaDir();
            track.Load(dir.c_str(), file);
            EXPECT_NE(track.music, nullptr);
            setAudioLevels(volume, volume);
            track.Play();
            const size_t wanted = static_cast<size_t>(seconds * 22050) * 4 + 4096;
            for (int polls = 0; polls < 20000; ++polls) {
                if (audio_test::readFile(output).size() >= wanted) break;
                SDL_Delay(1);
            }
            StopMusic();
        },
        1.0);
}

TEST(AudioInGame, EffectsAreHeardAtFullVolumeAndSilentAtZero) {
    for (const char* file : {"eat.wav", "odliczanie.wav"}) {
        EXPECT_GT(peakOfPlayedEffect(file, 128), 0.1) << file << " at volume 128";
        EXPECT_EQ(peakOfPlayedEffect(file, 0), 0.0) << file << " at volume 0";
    }
}

// The game's own module player (SDL_mixer) plays the title and a level theme.
TEST(AudioInGame, MusicIsHeardAtFullVolumeAndSilentAtZero) {
    for (const char* file : {"fruits3.mod", "fruit.mod"}) {
        EXPECT_GT(peakOfPlayedMusic(file, 128, 3.0), 0.05) << file << " at volume 128";
        EXPECT_EQ(peakOfPlayedMusic(file, 0, 2.0), 0.0) << file << " at volume 0";
    }
}

}  // namespace
