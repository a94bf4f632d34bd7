#pragma once
// In-memory ProTracker module ("M.K.", 4 channels, 31 samples) and its encoder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mod {

constexpr int kChannels = 4;
constexpr int kRows = 64;
constexpr int kMaxSamples = 31;
constexpr int kHeaderBytes = 1084;
constexpr int kPatternBytes = kRows * kChannels * 4;

enum Effect : uint8_t {
    kVibrato = 0x4,
    kVolumeSlide = 0xA,
    kPositionJump = 0xB,
    kSetVolume = 0xC,
    kSampleOffset = 0x9,   // start the note this many 256-byte pages into its sample
    kSetSpeed = 0xF,   // below 0x20 ticks per row, from 0x20 up beats per minute
};

struct Sample {
    std::string name;
    std::vector<int8_t> data;   // signed 8-bit; an even number of bytes
    int finetune = 0;           // 0..15
    int volume = 64;            // 0..64
    size_t loopStart = 0;       // bytes, even
    size_t loopLength = 0;      // bytes, even; 0 plays once
};

struct Cell {
    int sample = 0;   // 1..31, 0 keeps the channel's sample
    int period = 0;   // Amiga period, 0 for no note
    int effect = 0;
    int param = 0;
    bool hasEffect() const { return effect != 0 || param != 0; }
    bool empty() const { return sample == 0 && period == 0 && !hasEffect(); }
};

struct Pattern {
    std::array<std::array<Cell, kChannels>, kRows> rows{};
};

struct Module {
    std::string title;
    std::vector<Sample> samples;     // numbered from 1
    std::vector<Pattern> patterns;
    std::vector<int> order;          // 1..128 entries
};

// Checks the limits the players are strict about; returns an empty string
// when the module can be written, otherwise what is wrong.
std::string validate(const Module& module);
// The file bytes. The module must validate.
std::vector<uint8_t> encode(const Module& module);

// Standard Amiga period for a note index 0..35 (C-1 .. B-3), finetune 0.
int amigaPeriod(int noteIndex);
// Note index of a period from the table, or -1.
int noteIndexOfPeriod(int period);

}  // namespace mod
