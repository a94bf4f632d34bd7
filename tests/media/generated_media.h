#pragma once
// Access to generated media sets for the media tests: the build's scale-1
// set, or a fresh set made into a temporary folder for another scale or
// screen layout; pictures are taken out of the archive with the game's own
// reader and decoded by SDL_image.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/resource_pack.h"
#include "support/test_support.h"

namespace media_tests {

// A media set made by the picture generator for one scale and layout.
class GeneratedSet {
public:
    GeneratedSet(int scale, int width, int height);
    const std::string& dir() const { return dir_; }

private:
    testing_support::TempDir temp_;
    std::string dir_;
};

// The game's archive reader on a media directory.
std::unique_ptr<ResourcePack> openPack(const std::string& dir);

// Decoded picture, as IMG_Load_RW gives it; null when missing or undecodable.
using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
SurfacePtr decode(const ResourcePack& pack, const std::string& name);

// Palette index at (x, y) of an 8-bit surface.
Uint8 indexAt(SDL_Surface* surface, int x, int y);

using testing_support::readWholeFile;

}  // namespace media_tests
