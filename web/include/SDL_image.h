/* The part of SDL_image 1.2 the game uses, for the browser build: images
 * decoded by web/image_loader.c exactly as SDL_image decodes them. */
#ifndef GROVETIDE_WEB_SDL_IMAGE_H
#define GROVETIDE_WEB_SDL_IMAGE_H

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A BMP, JPEG or PNG picture from SRC (closed afterwards when FREESRC is
 * non-zero), or NULL with the reason in SDL_GetError(). */
SDL_Surface *IMG_Load_RW(SDL_RWops *src, int freesrc);
SDL_Surface *IMG_Load(const char *file);

#define IMG_GetError SDL_GetError

#ifdef __cplusplus
}
#endif

#endif
