#include "generated_media.h"

#include <stdexcept>

#include "instrumentation/picture_decoding.h"
#include "media_options.h"

namespace media_tests {

GeneratedSet::GeneratedSet(int scale, int width, int height) : dir_(temp_.dir()) {
    MediaOptions options;
    options.scale = scale;
    options.width = width;
    options.height = height;
    options.outDir = dir_;
    if (!generateImages(options)) throw std::runtime_error("the picture generator failed");
}

std::unique_ptr<ResourcePack> openPack(const std::string& dir) {
    auto pack = std::make_unique<ResourcePack>();
    pack->LoadIndex(dir.c_str(), "gfx.pak", "gfx.def");
    return pack;
}

SurfacePtr decode(const ResourcePack& pack, const std::string& name) {
    return SurfacePtr(instrumentation::decodePackedPicture(pack, name.c_str()), SDL_FreeSurface);
}

Uint8 indexAt(SDL_Surface* surface, int x, int y) {
    return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x];
}

}  // namespace media_tests
