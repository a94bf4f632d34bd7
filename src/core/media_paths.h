#pragma once
#include <string>

// Media directory derived from the program path: everything up to and including
// the last backslash, then "media/". Stored in game.mediaDirString and
// game.mediaDir. Returns false (with a message on stderr, both left empty) when
// the result does not fit the 255-character buffer form.
bool deriveMediaDir(const char* programPath);
// Reads "config.tll" from the media directory into scale and screen size.
// A missing, short, malformed or unusable file gets one message and falls back
// to scale 1 and 320x240; the result is false then.
bool readConfig();
// dir + fileName into out (255 usable characters). False, with out empty and
// an SDL error text naming the path, when it does not fit; never truncates.
bool buildMediaPath(char (&out)[256], const char* dir, const char* fileName);
