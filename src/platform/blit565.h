#pragma once
#include <SDL.h>

// Whether a format is the screen's 16-bit 5-6-5 without an alpha channel.
bool isScreen565(const SDL_PixelFormat* format);

// SDL_BlitSurface for what the game draws onto a 5-6-5 surface, both
// unlocked and not run-length encoded: 5-6-5 pictures, opaque or see-through
// (a level below opaque), with or without a transparent colour, and 8-8-8-8
// pictures with their own alpha in every pixel. The same clipping and the same
// pixels, without SDL's per-blit set-up, eight pixels at a time where the
// picture is wide enough, and opaque rows copied by the C library (several
// times quicker than SDL's own copy loop). False, with nothing done, for
// anything else.
bool blit565(SDL_Surface* src, const SDL_Rect* sourceRect, SDL_Surface* dst, SDL_Rect* place);

// blit565 where it applies, SDL_BlitSurface otherwise; SDL's result (0 when
// drawn, negative on failure).
int blitSurface(SDL_Surface* src, SDL_Rect* sourceRect, SDL_Surface* dst, SDL_Rect* place);
