/*
 * Builds the whole WAV file in memory, a 44-byte RIFF header followed by little-endian 16-bit
 * samples, and then writes it out in one call. Failures are reported on stderr and as a false
 * return.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool writeWavMono16(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    // Each mono sample takes two bytes; the RIFF size field holds this plus the 36 header bytes
    // that follow that field.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    // For one 16-bit channel, the byte rate is sampleRate·2 and the block align is 2.
    put32(out, static_cast<uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Samples are clamped to ±1 and scaled by 32767, so -1 maps to -32767, never -32768.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "mediagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose runs even after a short fwrite, and its result is counted, because buffered data can
    // still fail to reach the file at close.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) std::fprintf(stderr, "mediagen: short write on %s\n", path.c_str());
    return ok;
}
