#include "generated_media.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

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
    SurfacePtr none(nullptr, SDL_FreeSurface);
    int i = pack.Find(name.c_str());
    if (i < 0 || std::strcmp(pack.entryName[i], name.c_str()) != 0) return none;
    size_t size = 0;
    unsigned char* bytes = pack.ReadEntry(i, &size);
    if (!bytes) return none;
    SDL_RWops* stream = SDL_RWFromMem(bytes, static_cast<int>(size));
    SDL_Surface* surface = IMG_Load_RW(stream, 0);
    SDL_RWclose(stream);
    std::free(bytes);
    return SurfacePtr(surface, SDL_FreeSurface);
}

Uint8 indexAt(SDL_Surface* surface, int x, int y) {
    return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x];
}

}  // namespace media_tests
