#pragma once
#include <string>
#include <vector>

// Writes mono 16-bit PCM WAV files. Samples are floats in -1..1; anything
// outside is clipped, so callers normalise before writing.
bool writeWavMono16(const std::string& path, const std::vector<float>& samples, int sampleRate);
