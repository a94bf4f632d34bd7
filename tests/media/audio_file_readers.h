#pragma once
// Independent readers for the generated audio files, written from the file
// formats rather than from the generator's own code, so the tests do not
// share the generator's mistakes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

std::vector<uint8_t> readFile(const std::string& path);

struct Wav {
    bool ok = false;
    std::string problem;
    int format = 0, channels = 0, sampleRate = 0, bits = 0;
    std::vector<float> mono;   // channels averaged, -1..1
    double seconds() const { return sampleRate ? double(mono.size()) / sampleRate : 0.0; }
};
Wav readWav(const std::string& path);

double peak(const std::vector<float>& s);
double mean(const std::vector<float>& s);
double rms(const std::vector<float>& s);
// RMS over the 50 ms windows within 40 dB of the loudest: how loud it sounds while it sounds.
double loudRms(const std::vector<float>& s, int sampleRate);

struct ModSampleHeader {
    std::string name;
    int lengthWords = 0, finetune = 0, volume = 0, loopStartWords = 0, loopLengthWords = 0;
    size_t dataOffset = 0;
};
struct ModCell {
    int sample = 0, period = 0, effect = 0, param = 0;
};
struct ModFile {
    bool ok = false;
    std::string problem;
    std::array<ModSampleHeader, 31> samples;
    int songLength = 0;
    std::array<int, 128> order{};
    int patternCount = 0;   // from all 128 order entries, as the players count
    std::vector<uint8_t> bytes;
    ModCell cell(int pattern, int row, int channel) const;
    const int8_t* sampleData(int sample) const;   // 1-based
};
ModFile readMod(const std::string& path);

// Octaves 1 to 3 of the Amiga period table.
extern const std::array<int, 36> kAmigaPeriods;

}  // namespace audio_test
