#pragma once
// Stereo sound as the music report handles it: interleaved floats in -1..1,
// read from and written to 16-bit PCM WAV files.
#include <string>
#include <vector>

struct StereoAudio {
    int sampleRate = 44100;
    std::vector<float> samples;   // left, right, left, right...
    double seconds() const { return samples.size() / 2.0 / sampleRate; }
};

// Reads 16-bit PCM, a mono file as the same sound on both channels (as the
// mixer plays an effect); empty audio with `problem` set for anything else.
StereoAudio readStereoWav(const std::string& path, std::string& problem);
bool writeStereoWav(const std::string& path, const StereoAudio& audio);
