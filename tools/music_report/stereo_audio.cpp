/*
 * Reads and writes RIFF WAV files of 16-bit PCM. Reading walks the chunks after the 12-byte header
 * and takes channels, rate and bit depth from "fmt ". It converts the first "data" chunk that
 * follows a usable fmt into floats, doubling mono into both channels. Writing emits a 44-byte
 * stereo header followed by samples clamped and rounded to 16 bits.
 */
#include "stereo_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

uint32_t le(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    // Starting from the last byte builds a little-endian value, so the bytes 34 12 give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

StereoAudio readStereoWav(const std::string& path, std::string& problem) {
    StereoAudio audio;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") {
        problem = path + ": not a WAV file";
        return audio;
    }
    int channels = 0, bits = 0;
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        std::string id(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos) + 4);
        // The declared size is capped at the bytes that remain, so a lying chunk header cannot
        // reach past the end.
        size_t size = std::min<size_t>(le(&bytes[pos + 4], 4), bytes.size() - pos - 8);
        const uint8_t* body = &bytes[pos + 8];
        if (id == "fmt " && size >= 16) {
            channels = static_cast<int>(le(body + 2, 2));
            audio.sampleRate = static_cast<int>(le(body + 4, 4));
            bits = static_cast<int>(le(body + 14, 2));
        } else if (id == "data" && (channels == 1 || channels == 2) && bits == 16) {
            for (size_t i = 0; i + 1 < size; i += 2) {
                float v = static_cast<int16_t>(le(body + i, 2)) / 32768.0f;
                // This inserts 3 - channels copies: two for a mono sample and one for a stereo
                // sample, so the result is always interleaved stereo.
                audio.samples.insert(audio.samples.end(), static_cast<size_t>(3 - channels), v);
            }
            return audio;
        }
        // Chunks with an odd size are followed by one pad byte.
        pos += 8 + size + (size & 1);
    }
    problem = path + ": not 16-bit PCM, mono or stereo";
    return audio;
}

bool writeStereoWav(const std::string& path, const StereoAudio& audio) {
    // Each sample takes two bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
    std::string out = "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 2, 2);
    putLe(out, static_cast<uint32_t>(audio.sampleRate), 4);
    // The byte rate is rate × 4 because there are two channels of two bytes, which also gives the
    // block align of 4 below.
    putLe(out, static_cast<uint32_t>(audio.sampleRate * 4), 4);
    putLe(out, 4, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    for (float v : audio.samples) {
        // Scaling by 32768 mirrors the reader; 1.0 clamps to 32767.
        long s = std::lround(std::clamp(v * 32768.0f, -32768.0f, 32767.0f));
        putLe(out, static_cast<uint32_t>(static_cast<int16_t>(s)), 2);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
