#include "core/media_sets.h"

#include "core/media_paths.h"
#include "game/game_context.h"
#include "platform/video.h"

namespace {

std::string subfolderOf(const std::string& baseDir, int scale) {
    return baseDir + "scale" + std::to_string(scale) + "/";
}

bool readSet(const std::string& dir, int expectedScale, MediaSet& out, std::string& problem) {
    const std::string path = dir + "config.tll";
    ScreenConfig config;
    if (!readConfigFile(path.c_str(), config, problem)) {
        problem = path + " " + problem;
        return false;
    }
    if (expectedScale != 0 && config.scale != expectedScale) {
        problem = path + " is for scale " + std::to_string(config.scale);
        return false;
    }
    out = MediaSet{config.scale, config.width, config.height, dir};
    return true;
}

bool fits(const MediaSet& set, int width, int height, bool fullscreen) {
    // Whole pixels of 90%, rounded down.
    const long long room = fullscreen ? 10 : 9;
    return set.width * 10LL <= width * room && set.height * 10LL <= height * room;
}

}  // namespace

std::vector<MediaSet> findMediaSets(const std::string& baseDir) {
    std::vector<MediaSet> sets;
    std::string ignored;
    MediaSet set;
    if (readSet(baseDir, 0, set, ignored)) sets.push_back(set);
    for (int scale = 1; scale <= LargestWindowScale; ++scale) {
        if (!sets.empty() && sets.front().scale == scale) continue;
        if (readSet(subfolderOf(baseDir, scale), scale, set, ignored)) sets.push_back(set);
    }
    return sets;
}

bool findMediaSet(const std::string& baseDir, int scale, MediaSet& out, std::string& problem) {
    std::string topProblem;
    if (readSet(baseDir, scale, out, topProblem)) return true;
    return readSet(subfolderOf(baseDir, scale), scale, out, problem);
}

size_t pickMediaSet(const std::vector<MediaSet>& sets, int desktopWidth, int desktopHeight, bool fullscreen) {
    if (desktopWidth <= 0 || desktopHeight <= 0) return 0;
    size_t best = 0;
    bool found = false;
    for (size_t i = 0; i < sets.size(); ++i) {
        if (fits(sets[i], desktopWidth, desktopHeight, fullscreen)) {
            if (!found || sets[i].scale > sets[best].scale) best = i;
            found = true;
        } else if (!found && sets[i].scale < sets[best].scale) {
            best = i;
        }
    }
    return best;
}

bool chooseMediaSet(int requestedScale, bool fullscreen, std::string& problem) {
    const std::string baseDir = game.mediaDirString;
    if (requestedScale != 0) {
        MediaSet set;
        if (!findMediaSet(baseDir, requestedScale, set, problem)) return false;
        return useMediaSetDir(set.dir);
    }
    const std::vector<MediaSet> sets = findMediaSets(baseDir);
    // One set (the handheld's): its config.tll decides, whatever the screen.
    if (sets.size() < 2) return true;
    int width = 0, height = 0;
    desktopSize(width, height);
    return useMediaSetDir(sets[pickMediaSet(sets, width, height, fullscreen)].dir);
}
