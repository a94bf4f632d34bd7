/*
 * Reads the whole module into memory, sets libmodplug's global settings, loads it, then pulls
 * 16-bit interleaved stereo until the player stops producing or ten minutes are reached. Each
 * sample is scaled by 1/32768 into a float.
 */
#include "modplug_render.h"

#include <libmodplug/modplug.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

StereoAudio renderWithModplug(const std::string& modulePath, int sampleRate, std::string& problem) {
    StereoAudio audio;
    audio.sampleRate = sampleRate;
    std::ifstream in(modulePath, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        problem = modulePath + ": cannot read";
        return audio;
    }
    ModPlug_Settings settings;
    // Starting from the current settings keeps any field not set here, and the settings are
    // applied before ModPlug_Load.
    ModPlug_GetSettings(&settings);
    settings.mFlags = MODPLUG_ENABLE_OVERSAMPLING;
    settings.mChannels = 2;
    settings.mBits = 16;
    settings.mFrequency = sampleRate;
    settings.mResamplingMode = MODPLUG_RESAMPLE_FIR;
    settings.mReverbDepth = 0;
    settings.mReverbDelay = 100;
    settings.mBassAmount = 0;
    settings.mBassRange = 50;
    settings.mSurroundDepth = 0;
    settings.mSurroundDelay = 10;
    // A loop count of 0 plays the song through once.
    settings.mLoopCount = 0;
    ModPlug_SetSettings(&settings);
    ModPlugFile* module = ModPlug_Load(bytes.data(), static_cast<int>(bytes.size()));
    if (!module) {
        problem = modulePath + ": libmodplug cannot load it";
        return audio;
    }
    std::vector<int16_t> buffer(4096);
    // Ten minutes at most, in case a module never ends.
    const size_t limit = static_cast<size_t>(sampleRate) * 2 * 600;
    for (int got; audio.samples.size() < limit &&
                  (got = ModPlug_Read(module, buffer.data(), static_cast<int>(buffer.size() * 2))) > 0;) {
        for (int i = 0; i < got / 2; ++i) audio.samples.push_back(buffer[static_cast<size_t>(i)] / 32768.0f);
    }
    ModPlug_Unload(module);
    return audio;
}
