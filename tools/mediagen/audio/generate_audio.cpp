// Entry point of the audio part of the media generator: the WAV effects and
// the music modules, none of which depend on the screen scale.
#include <cstdio>

#include "composer.h"
#include "media_options.h"
#include "mod_format.h"
#include "song_plan.h"
#include "sound_effects.h"
#include "wav_writer.h"

namespace {

// The fclose call comes first in the check, so the file is closed even after a short write, and
// its result counts because buffered data may only fail on close.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "mediagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) std::fprintf(stderr, "mediagen: short write on %s\n", path.c_str());
    return ok;
}

}  // namespace

// Stops at the first failure, keeping files already written. outDir is joined to each name by
// plain concatenation, so it must end with a separator. Each module is validated before encoding,
// and a failing one is reported under its plan's file name.
bool generateAudio(const MediaOptions& options) {
    for (const sfx::Effect& effect : sfx::renderEffects()) {
        if (!writeWavMono16(options.outDir + effect.fileName, effect.samples, sfx::kSampleRate)) return false;
    }
    for (const music::SongPlan& plan : music::allSongPlans()) {
        mod::Module module = music::composeSong(plan);
        std::string problem = mod::validate(module);
        if (!problem.empty()) {
            std::fprintf(stderr, "mediagen: %s: %s\n", plan.fileName.c_str(), problem.c_str());
            return false;
        }
        if (!writeBytes(options.outDir + plan.fileName, mod::encode(module))) return false;
    }
    return true;
}
