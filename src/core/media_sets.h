#pragma once
// A desktop install carries the media at several scales: the top media folder
// holds one set (its config.tll says which scale), and media/scale1/ to
// media/scale3/ hold the others. The handheld has the top set alone, and then
// its config.tll decides everything, as it always has.
#include <string>
#include <vector>

struct MediaSet {
    int scale = 0;
    int width = 0;   // the window the set is drawn for
    int height = 0;
    std::string dir;  // with a trailing slash
};

constexpr int LargestWindowScale = 3;

// What a look under a media folder found. Each problem names a config.tll
// that was read and cannot be used, and what is wrong with it.
struct MediaSearch {
    std::vector<MediaSet> sets;          // the usable ones, the top one first
    std::string topProblem;              // the top folder's, if its set is unusable
    std::vector<std::string> unusable;   // the scale folders' (a missing one is none)
};

// The sets under baseDir: baseDir itself, then baseDir + "scaleN/" for
// N = 1..3, each with a config.tll that reads well and (for the subfolders)
// names the folder's scale; one set per scale.
MediaSearch findMediaSets(const std::string& baseDir);

// Found; or no set of the scale was ever there (the scale asked for is one
// the media do not come in); or a damaged config.tll stands in the way.
enum class ScaleSet { Found, Absent, Damaged };

// The set of a scale under baseDir; unless found, the reason is in problem,
// which names the config.tll that stands in the way (a damaged top one rather
// than a scale folder that was never there). leftOut, if given, gets the top
// folder's problem when the set is found in the scale's folder instead.
ScaleSet findMediaSet(const std::string& baseDir, int scale, MediaSet& out, std::string& problem,
                      std::vector<std::string>* leftOut = nullptr);

// The set whose window suits a desktop of desktopWidth x desktopHeight: the
// largest that fits inside 90% of it, leaving room for the window's frame and
// the desktop's panels, or inside all of it in fullscreen. When none fits, the
// smallest. With an unknown desktop (0 x 0) the top set. sets is not empty.
size_t pickMediaSet(const std::vector<MediaSet>& sets, int desktopWidth, int desktopHeight, bool fullscreen);

// Points the game's media directory at the set to play: the one of
// requestedScale, or with 0 the one that suits the desktop when there is a
// choice. Every unusable config.tll read on the way is named on stderr with
// what is wrong, and the choice goes on from the usable sets. The continue
// file stays in the top folder. False, with the reason in problem, when the
// requested scale has no set.
bool chooseMediaSet(int requestedScale, bool fullscreen, std::string& problem);
