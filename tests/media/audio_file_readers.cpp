/*
 * Parses generated WAV files and 31-sample modules straight from their bytes and measures the
 * samples. readWav walks the RIFF chunks, takes the format fields from the "fmt " chunk, and
 * averages 16-bit PCM channels into mono floats, which peak, mean, rms and loudRms then measure.
 * readMod reads the fixed 1084-byte header, counts patterns from the order table and records where
 * each sample's data starts. cell and sampleData then index into the bytes kept in the ModFile.
 */
#include "audio_file_readers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "support/test_support.h"

namespace audio_test {

const std::array<int, 36> kAmigaPeriods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};

std::vector<uint8_t> readFile(const std::string& path) {
    const std::string bytes = testing_support::readWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

namespace {

// The top byte is cast to uint32_t so that shifting it by 24 does not overflow an int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }

}  // namespace

Wav readWav(const std::string& path) {
    Wav wav;
    auto bytes = readFile(path);
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        wav.problem = "not a RIFF WAVE file";
        return wav;
    }
    // Chunks start after the 12-byte RIFF header, and each one has an 8-byte id-and-size header.
    // The loop stops once fewer than 8 bytes remain.
    size_t pos = 12;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    while (pos + 8 <= bytes.size()) {
        std::string id(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos) + 4);
        size_t size = le32(&bytes[pos + 4]);
        if (pos + 8 + size > bytes.size()) {
            wav.problem = "chunk " + id + " runs past the end";
            return wav;
        }
        // Only the fields the tests use are taken, at their fixed offsets in the chunk body. If a
        // chunk appears twice, the later one wins.
        if (id == "fmt " && size >= 16) {
            wav.format = le16(&bytes[pos + 8]);
            wav.channels = le16(&bytes[pos + 10]);
            wav.sampleRate = static_cast<int>(le32(&bytes[pos + 12]));
            wav.bits = le16(&bytes[pos + 22]);
        } else if (id == "data") {
            data = &bytes[pos + 8];
            dataSize = size;
        }
        // Odd-sized chunks are followed by a pad byte. A 7-byte chunk therefore advances pos by 8
        // + 7 + 1 = 16.
        pos += 8 + size + (size & 1);
    }
    if (!data || wav.format != 1 || wav.bits != 16 || wav.channels < 1 || wav.channels > 2) {
        wav.problem = "not 16-bit PCM with a data chunk";
        return wav;
    }
    // A trailing partial frame is dropped. For example, 10 stereo bytes give 2 frames.
    size_t frames = dataSize / (2 * static_cast<size_t>(wav.channels));
    wav.mono.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        double sum = 0.0;
        for (int c = 0; c < wav.channels; ++c)
            sum += static_cast<int16_t>(le16(data + (f * wav.channels + c) * 2)) / 32768.0;
        wav.mono[f] = static_cast<float>(sum / wav.channels);
    }
    wav.ok = true;
    return wav;
}

double peak(const std::vector<float>& s) {
    double p = 0.0;
    for (float v : s) p = std::max(p, double(std::fabs(v)));
    return p;
}

double mean(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += v;
    return s.empty() ? 0.0 : sum / s.size();
}

double rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

double loudRms(const std::vector<float>& s, int sampleRate) {
    // The window is 1/20 s of samples, which is 1102 samples at 22050 Hz. The last window may be
    // shorter and is averaged over its own length.
    size_t window = static_cast<size_t>(sampleRate / 20);
    std::vector<double> energy;
    for (size_t start = 0; start < s.size(); start += window) {
        size_t end = std::min(s.size(), start + window);
        double sum = 0.0;
        for (size_t i = start; i < end; ++i) sum += double(s[i]) * s[i];
        energy.push_back(sum / double(end - start));
    }
    if (energy.empty()) return 0.0;
    double top = *std::max_element(energy.begin(), energy.end());
    double sum = 0.0;
    int n = 0;
    for (double e : energy)
        if (e >= top * 1e-4) sum += e, ++n;
    return std::sqrt(sum / n);
}

ModCell ModFile::cell(int pattern, int row, int channel) const {
    const uint8_t* p = &bytes[1084 + static_cast<size_t>(pattern) * 1024 + static_cast<size_t>(row) * 16 +
                              static_cast<size_t>(channel) * 4];
    // The sample number is split across the high nibbles of bytes 0 and 2, and the 12-bit period
    // across byte 0's low nibble and byte 1. For example, 01 AC 10 00 gives sample 1, period 0x1AC
    // = 428 and effect 0.
    return {(p[0] & 0xF0) | (p[2] >> 4), ((p[0] & 0x0F) << 8) | p[1], p[2] & 0x0F, p[3]};
}

const int8_t* ModFile::sampleData(int sample) const {
    return reinterpret_cast<const int8_t*>(&bytes[samples[static_cast<size_t>(sample - 1)].dataOffset]);
}

ModFile readMod(const std::string& path) {
    ModFile mod;
    mod.bytes = readFile(path);
    const auto& b = mod.bytes;
    if (b.size() < 1084) {
        mod.problem = "shorter than the 1084-byte header";
        return mod;
    }
    if (std::string(b.begin() + 1080, b.begin() + 1084) != "M.K.") {
        mod.problem = "no M.K. signature at 1080";
        return mod;
    }
    // There are 31 sample headers of 30 bytes each, starting at byte 20. The name runs up to 22
    // bytes or the first NUL, and lengths and loop points are big-endian word counts.
    for (int i = 0; i < 31; ++i) {
        const uint8_t* h = &b[20 + static_cast<size_t>(i) * 30];
        ModSampleHeader& s = mod.samples[static_cast<size_t>(i)];
        s.name.assign(reinterpret_cast<const char*>(h), strnlen(reinterpret_cast<const char*>(h), 22));
        s.lengthWords = be16(h + 22);
        s.finetune = h[24];
        s.volume = h[25];
        s.loopStartWords = be16(h + 26);
        s.loopLengthWords = be16(h + 28);
    }
    mod.songLength = b[950];
    for (int i = 0; i < 128; ++i) {
        mod.order[static_cast<size_t>(i)] = b[952 + static_cast<size_t>(i)];
        // The pattern count comes from the highest of all 128 order entries plus one, so entries
        // beyond songLength count as well.
        mod.patternCount = std::max(mod.patternCount, mod.order[static_cast<size_t>(i)] + 1);
    }
    size_t offset = 1084 + static_cast<size_t>(mod.patternCount) * 1024;
    // Sample data follows the patterns in header order, each sample taking lengthWords * 2 bytes.
    for (auto& s : mod.samples) {
        s.dataOffset = offset;
        offset += static_cast<size_t>(s.lengthWords) * 2;
    }
    if (offset > b.size()) {
        mod.problem = "patterns and sample data run past the end of the file";
        return mod;
    }
    mod.ok = true;
    return mod;
}

}  // namespace audio_test
