#pragma once
#include <string>

// The media directory a program path gives: everything up to and including
// the last backslash, then "media/" (so "media/" in the working folder for
// any path written with forward slashes).
std::string mediaDirOf(const char* programPath);
// The media folder to play from: the one mediaDirOf gives when it holds a
// config.tll, else the media/ folder beside the program's own file (as
// build/grovetide run from the checkout finds build/media/), else the first
// if it is a folder at all (its missing config.tll is reported as it is
// read). False, with the reason in problem, when there is none.
bool locateMediaDir(const char* programPath, std::string& dir, std::string& problem);
// Plays from dir from now on, and keeps the continue file there: stored in
// game.mediaDirString and game.mediaDir, and as game.saveDirString. Returns
// false (with a message on stderr, all left empty) when dir does not fit the
// 255-character buffer form.
bool useTopMediaDir(const std::string& dir);
// Whether dir names a folder (following links).
bool isFolder(const std::string& dir);
// Keeps the player's own files (the continue file, the records and their
// recordings) in dir from now on instead of the top media folder, as a
// launcher asks with --saves (the handheld port keeps one such folder for
// all its screen sizes). False, leaving the top media folder in use, when
// dir is not a folder.
bool keepPlayerFilesIn(const std::string& dir);
// Loads from dir from now on (the continue file stays where it is). False,
// with a message, when dir does not fit the 255-character buffer form.
bool useMediaSetDir(const std::string& dir);

// The three numbers of a "config.tll" that matter.
struct ScreenConfig {
    int scale = 0;
    int width = 0;
    int height = 0;
};
enum class ConfigRead { Usable, Missing, Unusable };
// Reads and checks one "config.tll"; unless it is usable, what is wrong is in
// problem ("cannot be opened" when it is missing).
ConfigRead readConfigFile(const char* path, ScreenConfig& out, std::string& problem);
// Reads "config.tll" from the media directory into scale and screen size.
// A missing, short, malformed or unusable file gets one message and falls back
// to scale 1 and 320x240; the result is false then.
bool readConfig();
