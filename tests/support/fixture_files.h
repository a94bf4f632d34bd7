#pragma once
// Small stand-ins for media files, for the tests' own media folders.
#include <SDL.h>

#include <string>

namespace testing_support {

// A width x height picture of one colour, written as a 24-bit BMP whatever
// the name says: the image loader tells the format by the content. False
// when it could not be written.
bool writeFlatPicture(const std::string& path, int width, int height, Uint8 r, Uint8 g, Uint8 b);

// The smallest four-channel tracker module the mixer plays: one silent
// pattern, played once round.
std::string silentModule();

}  // namespace testing_support
