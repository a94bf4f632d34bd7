#include "instrumentation/picture_decoding.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/game_context.h"
#include "platform/resource_pack.h"

namespace instrumentation {

SDL_Surface* decodePackedPicture(const ResourcePack& pack, const char* name) {
    if (pack.entryCount == 0) return nullptr;
    const int i = pack.Find(name);
    if (i < 0 || std::strcmp(pack.entryName[i], name) != 0) return nullptr;
    size_t size = 0;
    unsigned char* bytes = pack.ReadEntry(i, &size);
    if (!bytes) return nullptr;
    SDL_RWops* stream = SDL_RWFromMem(bytes, static_cast<int>(size));
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    std::free(bytes);
    return surface;
}

SDL_Surface* decodeMediaPicture(const char* name) {
    if (game.pack.entryCount != 0) return decodePackedPicture(game.pack, name);
    return IMG_Load((std::string(game.mediaDir) + name).c_str());
}

}  // namespace instrumentation
