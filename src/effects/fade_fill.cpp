#include "effects/fade_fill.h"

#include <cstdio>
#include <cstring>

#include "platform/video.h"

namespace {

// Locking follows SDL's own rule; a failed lock is reported and the fill goes
// on, as the surface may still be writable.
bool lockIfNeeded(SDL_Surface* surface) {
    if (!SDL_MUSTLOCK(surface)) return false;
    if (SDL_LockSurface(surface) < 0) std::fprintf(stderr, "Can't lock screen: %s\n", SDL_GetError());
    return true;
}

void unlockIfNeeded(SDL_Surface* surface, bool needed) {
    if (needed) SDL_UnlockSurface(surface);
}

}  // namespace

void fillWithColour(SDL_Surface* surface, int width, int height, Uint32 value) {
    if (!surface) return;
    const bool locked = lockIfNeeded(surface);
    // putPixel ignores everything outside the surface, so only the overlap
    // gets written.
    const int columns = width < surface->w ? width : surface->w;
    const int rows = height < surface->h ? height : surface->h;
    if (columns > 0 && rows > 0 && surface->pixels) {
        // The first row is written by putPixel itself, so every byte order
        // and depth stays putPixel's; the other rows are copies of it.
        for (int x = 0; x < columns; ++x) putPixel(x, 0, value, surface);
        const Uint8* first = static_cast<const Uint8*>(surface->pixels);
        const size_t rowBytes = static_cast<size_t>(columns) * surface->format->BytesPerPixel;
        for (int y = 1; y < rows; ++y)
            std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, first,
                        rowBytes);
    }
    unlockIfNeeded(surface, locked);
}
