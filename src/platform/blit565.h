#pragma once
#include <SDL.h>

// Whether a format is the screen's 16-bit 5-6-5 without an alpha channel.
bool isScreen565(const SDL_PixelFormat* format);

// SDL_BlitSurface for the pictures the game draws most onto a 5-6-5 surface,
// both unlocked and not run-length encoded: 5-6-5 pictures that are
// see-through (a level below opaque, with or without a transparent colour) or
// opaque with a transparent colour, and 8-8-8-8 pictures with their own alpha
// in every pixel. The same clipping and the same pixels, without SDL's
// per-blit set-up, and eight pixels at a time where a transparent colour
// allows it. False, with nothing done, for anything else (plain opaque copies
// stay with SDL, which copies whole rows at once).
bool blit565(SDL_Surface* src, const SDL_Rect* sourceRect, SDL_Surface* dst, SDL_Rect* place);
