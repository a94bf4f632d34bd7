#pragma once
// Pictures decoded by SDL_image alone, without the game's sprites around
// them: what start-up costs beyond decoding, and what an archive holds.
#include <SDL.h>

class ResourcePack;

namespace instrumentation {

// The picture stored in the archive under exactly this name (the game's
// Find() falls back to the last entry; this does not); null when there is no
// such entry or it does not decode. Free with SDL_FreeSurface.
SDL_Surface* decodePackedPicture(const ResourcePack& pack, const char* name);
// The picture as start-up finds it: from the game's archive when one is
// loaded, else the file in the media folder.
SDL_Surface* decodeMediaPicture(const char* name);

}  // namespace instrumentation
