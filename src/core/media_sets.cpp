#include "core/media_sets.h"

#include <cstdio>

#include "core/media_paths.h"
#include "game/game_context.h"
#include "platform/video.h"

namespace {

std::string subfolderOf(const std::string& baseDir, int scale) {
    return baseDir + "scale" + std::to_string(scale) + "/";
}

enum class SetRead { Usable, Missing, Unusable, OtherScale };

// One folder's config.tll; problem names the file and what is wrong with it.
SetRead readSet(const std::string& dir, int expectedScale, MediaSet& out, std::string& problem) {
    const std::string path = dir + "config.tll";
    ScreenConfig config;
    std::string wrong;
    switch (readConfigFile(path.c_str(), config, wrong)) {
        case ConfigRead::Missing:
            problem = path + " cannot be opened";
            return SetRead::Missing;
        case ConfigRead::Unusable:
            problem = path + ": " + wrong;
            return SetRead::Unusable;
        case ConfigRead::Usable:
            break;
    }
    if (expectedScale != 0 && config.scale != expectedScale) {
        problem = path + " is for scale " + std::to_string(config.scale);
        return SetRead::OtherScale;
    }
    out = MediaSet{config.scale, config.width, config.height, dir};
    return SetRead::Usable;
}

// The top folder's config.tll belongs there whatever the scale; a folder of
// another scale may well not be there at all.
bool amiss(SetRead read) { return read == SetRead::Missing || read == SetRead::Unusable; }

bool fits(const MediaSet& set, int width, int height, bool fullscreen) {
    // Whole pixels of 90%, rounded down.
    const long long room = fullscreen ? 10 : 9;
    return set.width * 10LL <= width * room && set.height * 10LL <= height * room;
}

void tellLeftOut(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::fprintf(stderr, "%s; that set is left out\n", problem.c_str());
}

}  // namespace

MediaSearch findMediaSets(const std::string& baseDir) {
    MediaSearch found;
    MediaSet set;
    std::string problem;
    int topScale = 0;
    const SetRead top = readSet(baseDir, 0, set, problem);
    if (top == SetRead::Usable) {
        found.sets.push_back(set);
        topScale = set.scale;
    } else {
        found.topProblem = problem;
    }
    for (int scale = 1; scale <= LargestWindowScale; ++scale) {
        if (scale == topScale) continue;
        const SetRead read = readSet(subfolderOf(baseDir, scale), scale, set, problem);
        if (read == SetRead::Usable) found.sets.push_back(set);
        else if (read != SetRead::Missing) found.unusable.push_back(problem);
    }
    return found;
}

ScaleSet findMediaSet(const std::string& baseDir, int scale, MediaSet& out, std::string& problem,
                      std::vector<std::string>* leftOut) {
    std::string topProblem, ownProblem;
    const SetRead top = readSet(baseDir, scale, out, topProblem);
    if (top == SetRead::Usable) return ScaleSet::Found;
    const SetRead own = readSet(subfolderOf(baseDir, scale), scale, out, ownProblem);
    if (own == SetRead::Usable) {
        if (amiss(top) && leftOut) leftOut->push_back(topProblem);
        return ScaleSet::Found;
    }
    // A damaged top folder is what stands in the way; the folder of the
    // scale is named only when it is there and unusable too. A top set of
    // another scale is named beside the missing folder, so that a top
    // config.tll changed by hand shows.
    if (top == SetRead::OtherScale) problem = topProblem + " and " + ownProblem;
    else if (!amiss(top)) problem = ownProblem;
    else if (own == SetRead::Missing) problem = topProblem;
    else problem = topProblem + "; " + ownProblem;
    const bool damaged = amiss(top) || own == SetRead::Unusable || own == SetRead::OtherScale;
    return damaged ? ScaleSet::Damaged : ScaleSet::Absent;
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
        std::vector<std::string> leftOut;
        if (findMediaSet(baseDir, requestedScale, set, problem, &leftOut) != ScaleSet::Found) return false;
        tellLeftOut(leftOut);
        return useMediaSetDir(set.dir);
    }
    const MediaSearch search = findMediaSets(baseDir);
    if (search.sets.empty()) {
        // The top folder is played as it is, and reading its config.tll
        // tells what is wrong with it (readConfig).
        tellLeftOut(search.unusable);
        return true;
    }
    if (!search.topProblem.empty()) tellLeftOut({search.topProblem});
    tellLeftOut(search.unusable);
    // One set (the handheld's, or all a damaged desktop set has left): its
    // config.tll decides, whatever the screen.
    if (search.sets.size() == 1) return useMediaSetDir(search.sets.front().dir);
    int width = 0, height = 0;
    desktopSize(width, height);
    return useMediaSetDir(search.sets[pickMediaSet(search.sets, width, height, fullscreen)].dir);
}
