/*
 * Tests SoundEffect, MusicTrack, StopMusic and setAudioLevels against SDL_mixer running on the
 * disk audio driver, which writes the mixed output to a raw file. The helpers build a square-wave
 * WAV and a one-pattern tracker module in memory. Tests play them, close the device and read the
 * file's loudest 16-bit sample to tell sound from silence. SetUp opens the disk device, and
 * TearDown halts channels and music while the mixer is still open, then switches to the dummy
 * driver.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures.h"
#include "game/game_context.h"
#include "platform/sound.h"
#include "platform/volume_control.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// Little-endian, as the WAV header and samples require.
void put16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t value) {
    put16(out, static_cast<int>(value & 0xFFFF));
    put16(out, static_cast<int>(value >> 16));
}
// Big-endian, as MOD sample headers require.
void putBig16(std::string& out, int value) {
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

// A 16-bit stereo square wave at 22050 Hz.
std::string squareWav(int frames) {
    std::string data;
    for (int i = 0; i < frames; ++i) {
        // The value flips sign every 25 frames, and both channels get the same sample.
        int sample = (i / 25) % 2 ? 12000 : -12000;
        put16(data, sample);
        put16(data, sample);
    }
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the fmt chunk
    // and 8 for the data header, 36 in all, plus the samples.
    put32(wav, static_cast<uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);       // PCM
    put16(wav, 2);       // stereo
    put32(wav, 22050);
    // The byte rate is 22050 frames times 4 bytes (two 16-bit channels), and the block align below
    // is those same 4 bytes.
    put32(wav, 22050 * 4);
    put16(wav, 4);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<uint32_t>(data.size()));
    return wav + data;
}

// A four-channel tracker module: one looping square-wave sample played at
// the start of its only pattern.
std::string squareMod() {
    // A 20-byte title comes first, then 31 sample headers of 30 bytes each: a 22-byte name,
    // length, finetune, volume, loop start and loop length.
    std::string mod(20, '\0');
    for (int s = 0; s < 31; ++s) {
        std::string header(22, '\0');
        if (s == 0) {
            putBig16(header, 64);   // length in words
            header += '\0';         // finetune
            header += '\x40';       // volume 64
            putBig16(header, 0);    // loop start
            putBig16(header, 64);   // loop length
        } else {
            putBig16(header, 0);
            header += '\0';
            header += '\0';
            putBig16(header, 0);
            // Empty samples take loop length 1, the MOD value for no loop.
            putBig16(header, 1);
        }
        mod += header;
    }
    // The order table plays one pattern.
    mod += '\x01';  // song length
    mod += '\x7F';
    mod += std::string(128, '\0');
    mod += "M.K.";
    // One pattern holds 64 rows of 4 channels at 4 bytes per note.
    std::string pattern(64 * 4 * 4, '\0');
    pattern[0] = 0x01;                     // sample 1, period 428 (C-3)
    // The low nibble of byte 0 plus byte 1 form the period, 0x1AC, which is 428. The high nibble
    // of byte 2 gives sample number 1.
    pattern[1] = static_cast<char>(0xAC);
    pattern[2] = 0x10;
    mod += pattern;
    // These are 128 bytes, the 64 words the header gives, of signed 8-bit values switching between
    // 100 and -100 every 8 bytes.
    for (int i = 0; i < 128; ++i) mod += static_cast<char>(i % 16 < 8 ? 100 : -100);
    return mod;
}

// Largest sample magnitude the disk driver wrote.
int loudest(const std::filesystem::path& file) {
    std::string bytes = readWholeFile(file);
    int peak = 0;
    // Reads the output as little-endian signed 16-bit samples; a trailing odd byte is skipped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                              static_cast<uint8_t>(bytes[i + 1]) << 8);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Lets the disk driver write until the file holds at least bytes, or gives up
// after many buffers.
void waitForOutput(const std::filesystem::path& file, uintmax_t bytes) {
    // Checks up to 20000 times with a 1 ms delay each. On time-out it returns quietly, and the
    // caller reads whatever was written.
    for (int i = 0; i < 20000; ++i) {
        std::error_code error;
        // On failure, file_size with an error code returns -1 cast to uintmax_t, which would pass
        // the size test, so the error check is needed.
        if (std::filesystem::file_size(file, error) >= bytes && !error) return;
        SDL_Delay(1);
    }
}

class Sound : public testing::Test {
protected:
    void SetUp() override {
        startHeadless();
        output = scratch.path() / "mixer.raw";
        reopenAudio("disk", output.string());
        media.write("beep.wav", squareWav(2205));
        media.write("tune.mod", squareMod());
    }
    void TearDown() override {
        // The mixer cannot be asked anything once its device is closed.
        if (Mix_QuerySpec(nullptr, nullptr, nullptr)) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
        }
        reopenAudio("dummy");
    }
    // Everything the mixer played from now until the device closes.
    int playedPeak(uintmax_t bytes) {
        waitForOutput(output, bytes);
        while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
        return loudest(output);
    }

    TempDir media, scratch;
    std::filesystem::path output;
};

// 22050 / 4 is 5512 frames in integer division, and at 4 bytes per stereo frame that is 22048
// bytes.
constexpr uintmax_t QuarterSecond = 22050 / 4 * 4;

}  // namespace

TEST_F(Sound, EffectsPlayAtTheChosenVolume) {
    for (int volume : {128, 0}) {
        SCOPED_TRACE(volume);
        // playedPeak closed the device during the previous pass, so each pass reopens it.
        reopenAudio("disk", output.string());
        setAudioLevels(volume, volume);
        SoundEffect beep;
        beep.Load(media.dir().c_str(), "beep.wav");
        ASSERT_NE(beep.chunk, nullptr);
        beep.Play(1, 0);
        // Playing on channel 1 gives that channel the effects level.
        EXPECT_EQ(Mix_Volume(1, -1), volume);
        int peak = playedPeak(QuarterSecond);
        // At volume 0, every sample in the file stays 0.
        if (volume) EXPECT_GT(peak, 5000);
        else EXPECT_EQ(peak, 0);
    }
}

TEST_F(Sound, ChannelZeroFollowsTheMusicVolume) {
    // The first argument is the music level and the second the effects level. Channel 0 takes the
    // music level, while other channels take the effects level.
    setAudioLevels(0, 128);
    SoundEffect beep;
    beep.Load(media.dir().c_str(), "beep.wav");
    beep.Play(0, 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    beep.Play(2, 0);
    EXPECT_EQ(Mix_Volume(2, -1), 128);
}

TEST_F(Sound, RepeatingEffectPlaysUntilHalted) {
    setAudioLevels(128, 128);
    SoundEffect beep;
    beep.Load(media.dir().c_str(), "beep.wav");
    beep.Play(1, -1);
    // This waits for 2205 frames of 4 bytes, four times over. The effect is still playing
    // afterwards only because it repeats.
    waitForOutput(output, 4 * 2205 * 4);  // four times the effect's length
    EXPECT_EQ(Mix_Playing(1), 1);
    beep.Halt(1);
    EXPECT_EQ(Mix_Playing(1), 0);
}

TEST_F(Sound, MissingEffectIsReportedOnceAndStaysSilent) {
    setAudioLevels(128, 128);
    SoundEffect beep;
    testing::internal::CaptureStderr();
    beep.Load(media.dir().c_str(), "missing.wav");
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message.rfind("Couldn't load missing.wav: ", 0), 0u) << message;
    // A failed load leaves chunk null, and playing it afterwards prints nothing and produces
    // silence.
    EXPECT_EQ(beep.chunk, nullptr);
    testing::internal::CaptureStderr();
    beep.Play(1, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(playedPeak(QuarterSecond), 0);
}

TEST_F(Sound, MusicLoopsAtTheChosenVolume) {
    for (int volume : {128, 0}) {
        SCOPED_TRACE(volume);
        reopenAudio("disk", output.string());
        setAudioLevels(volume, volume);
        MusicTrack track;
        track.Load(media.dir().c_str(), "tune.mod");
        ASSERT_NE(track.music, nullptr) << Mix_GetError();
        track.Load(media.dir().c_str(), "tune.mod");  // the first module is freed
        ASSERT_NE(track.music, nullptr);
        track.Play();
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        // Mix_VolumeMusic(-1) reads the level back without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), volume);
        int peak = playedPeak(QuarterSecond);
        // The module's sample bytes are only ±100, far below the WAV's ±12000, so a lower peak is
        // required.
        if (volume) EXPECT_GT(peak, 100);
        else EXPECT_EQ(peak, 0);
        StopMusic();
    }
}

TEST_F(Sound, StopMusicHaltsAndAMissingModuleLeavesTheTrackEmpty) {
    MusicTrack track;
    track.Load(media.dir().c_str(), "tune.mod");
    track.Play();
    StopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    testing::internal::CaptureStderr();
    track.Load(media.dir().c_str(), "absent.mod");
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message.rfind("Couldn't load absent.mod: ", 0), 0u) << message;
    // A missing module leaves music null, and the Play call below then starts nothing.
    EXPECT_EQ(track.music, nullptr);
    track.Play();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(AudioLevels, AreStoredAsGiven) {
    // After resetGameContext, musicVolume is 0, so the values below come only from setAudioLevels.
    resetGameContext();
    EXPECT_EQ(game.musicVolume, 0);
    setAudioLevels(128, 64);
    EXPECT_EQ(game.musicVolume, 128);
    EXPECT_EQ(game.effectsVolume, 64);
}
