// The generated sound effects: format, length, level, cleanliness of their
// edges and, for the two repeating phrases, the seam where they repeat.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio_file_readers.h"
#include "support/test_support.h"

namespace {

using audio_test::Wav;

struct EffectCase {
    const char* file;
    double minSeconds, maxSeconds;
    bool loops;
};

// What each moment of the game asks of its sound.
const EffectCase kEffects[] = {
    {"enemy_in.wav", 0.8, 1.25, false},    // enemies appear: about a second
    {"dead.wav", 0.2, 0.6, false},         // caught: under 0.6 s
    {"eat.wav", 0.03, 0.15, false},        // every fruit, several a second
    {"ja_in.wav", 0.8, 1.25, false},       // the player appears: about a second
    {"statistic_o.wav", 0.2, 1.2, false},  // chime, heard twice in a row
    {"odliczanie.wav", 0.03, 0.3, false},  // one tick per second of the countdown
    {"gameover2.wav", 1.5, 12.0, true},    // repeats until the player leaves
    {"pelwod2.wav", 1.5, 12.0, true},
};

const double kMinusOneDb = std::pow(10.0, -1.0 / 20.0);

double toDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

std::string mediaPath(const char* file) { return testing_support::generatedMediaDir() + file; }

class AudioEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(AudioEffect, FormatLengthAndLevel) {
    const EffectCase& c = GetParam();
    Wav wav = audio_test::readWav(mediaPath(c.file));
    ASSERT_TRUE(wav.ok) << c.file << ": " << wav.problem;
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_GE(wav.seconds(), c.minSeconds);
    EXPECT_LE(wav.seconds(), c.maxSeconds);
    EXPECT_LE(audio_test::peak(wav.mono), kMinusOneDb) << "peak above -1 dBFS";
    EXPECT_LT(std::fabs(audio_test::mean(wav.mono)), 0.002) << "DC offset";
    EXPECT_GT(toDb(audio_test::loudRms(wav.mono, wav.sampleRate)), -30.0) << "too quiet to hear";
}

TEST_P(AudioEffect, EdgesDoNotClick) {
    const EffectCase& c = GetParam();
    Wav wav = audio_test::readWav(mediaPath(c.file));
    ASSERT_TRUE(wav.ok) << wav.problem;
    const auto& s = wav.mono;
    ASSERT_GT(s.size(), 100u);
    if (!c.loops) {
        // One-shots fade in and out: a hard start or end would click.
        EXPECT_LT(std::fabs(s.front()), 0.003);
        EXPECT_LT(std::fabs(s.back()), 0.003);
        return;
    }
    // A repeating phrase starts on a rising zero crossing and its last sample
    // leads into the first no more steeply than neighbours inside the phrase do.
    EXPECT_LE(s.back(), 0.0f);
    EXPECT_GE(s.front(), 0.0f);
    EXPECT_LT(std::fabs(s.front()), 0.02);
    EXPECT_LT(std::fabs(s.back()), 0.02);
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(double(s[i]) - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    double typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(double(s.front()) - s.back()), typical) << "jump at the seam";
    // The slope carries on across the seam as well: the change of step there
    // is no larger than the steepest change inside.
    double seamCurve = std::fabs((double(s[1]) - s[0]) - (double(s[0]) - s.back()));
    double steepest = 0.0;
    for (size_t i = 2; i < s.size(); ++i)
        steepest = std::max(steepest, std::fabs((double(s[i]) - s[i - 1]) - (double(s[i - 1]) - s[i - 2])));
    EXPECT_LE(seamCurve, steepest);
}

INSTANTIATE_TEST_SUITE_P(Generated, AudioEffect, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '_', 'X');
                             return name;
                         });

// No effect startles next to the others: all sound equally loud while they sound.
TEST(AudioEffects, LoudnessIsMatched) {
    double quietest = 1e9, loudest = -1e9;
    for (const EffectCase& c : kEffects) {
        Wav wav = audio_test::readWav(mediaPath(c.file));
        ASSERT_TRUE(wav.ok) << c.file;
        double db = toDb(audio_test::loudRms(wav.mono, wav.sampleRate));
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    EXPECT_LE(loudest - quietest, 4.0);
}

TEST(AudioEffects, SoxReadsEveryEffect) {
    ASSERT_EQ(std::system("command -v sox >/dev/null 2>&1"), 0) << "sox not on PATH";
    for (const EffectCase& c : kEffects) {
        std::string command = "sox '" + mediaPath(c.file) + "' -n stat >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << c.file;
    }
}

// SDL_mixer is what the game loads them with.
TEST(AudioEffects, SdlMixerLoadsEveryEffectAndModule) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 128), 0) << Mix_GetError();
    for (const EffectCase& c : kEffects) {
        Mix_Chunk* chunk = Mix_LoadWAV(mediaPath(c.file).c_str());
        EXPECT_NE(chunk, nullptr) << c.file << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (const char* module : {"fruits3.mod", "fruit.mod", "fruits2.mod", "fruits4.mod", "fruits5.mod", "fruits6.mod"}) {
        Mix_Music* music = Mix_LoadMUS(mediaPath(module).c_str());
        EXPECT_NE(music, nullptr) << module << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
