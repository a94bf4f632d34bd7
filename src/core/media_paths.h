#pragma once
#include <string>

// Media directory derived from the program path: everything up to and including
// the last backslash, then "media/". Stored in game.mediaDirString and
// game.mediaDir, and as the folder of the continue file (game.saveDirString).
// Returns false (with a message on stderr, all left empty) when the result does
// not fit the 255-character buffer form.
bool deriveMediaDir(const char* programPath);
// The media directory the rule above gives for a program path.
std::string mediaDirOf(const char* programPath);
// Loads from dir from now on (the continue file stays where it is). False,
// with a message, when dir does not fit the 255-character buffer form.
bool useMediaSetDir(const std::string& dir);

// The three numbers of a "config.tll" that matter.
struct ScreenConfig {
    int scale = 0;
    int width = 0;
    int height = 0;
};
// Reads and checks one "config.tll"; false with the reason in problem.
bool readConfigFile(const char* path, ScreenConfig& out, std::string& problem);
// Reads "config.tll" from the media directory into scale and screen size.
// A missing, short, malformed or unusable file gets one message and falls back
// to scale 1 and 320x240; the result is false then.
bool readConfig();
