#pragma once
// An entry's game played back in the window in the middle of the run, at its
// own speed; any key, button or click, or the pad's cross or stick, ends it.
// It writes nothing and changes nothing of the player's: its saves stay in a
// held copy; the recorded volume and full-screen keys do nothing, while the
// player's own work as ever; a pad plugged in or out meanwhile is kept; and
// the play, the input and the random generator are given back as they were.
#include <string>

// False, with nothing changed and the reason in problem, when the recording
// cannot be read or was made for another screen. back() is called when the
// game ends, to put up the screen to return to.
bool startWatching(const std::string& path, void (*back)(), std::string& problem);
bool watching();
// Ends the watched game now, as a key does (nothing when none is watched).
void endWatching();
// How the last watched game ended.
struct WatchEnd {
    bool playedOut = false;  // every frame of the recording was played
    int score = 0;
    unsigned frames = 0;
    // Empty when the game took every recorded event in its frame and played
    // every frame, as a --replay checks; else how it strayed.
    std::string stray;
};
const WatchEnd& lastWatchEnd();
// Before every frame's input poll: the watched game's next frame, or its end.
void watchFrameStarted();
