#pragma once
#include <string>

// Media directory derived from the program path: everything up to and including
// the last backslash, then "media/". Returns false (with a message on stderr)
// when the result does not fit the 255-character buffer form.
bool deriveMediaDir(const char* programPath);
// Reads "config.tll" from the media directory into scale and screen size.
// A missing, short, malformed or unusable file gets one message and falls back
// to scale 1 and 320x240.
void readConfig();
// mediaDir + fileName into out (255 usable bytes); false if it does not fit.
bool buildMediaPath(char (&out)[256], const char* dir, const char* fileName);
