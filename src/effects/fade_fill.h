#pragma once
#include <SDL.h>

// Fills the top-left width x height pixels of surface with one pixel value,
// exactly as putPixel would write them one by one (pixels outside the surface
// are skipped, row padding is left alone), locking the surface when SDL needs
// it. Used by the colour fades to paint their target colour into buffer 1.
void fillWithColour(SDL_Surface* surface, int width, int height, Uint32 value);

