/* The game's pictures in the browser: BMP, JPEG and PNG decoded into the same
 * surfaces as SDL_image 1.2 makes on the desktop (the same formats, masks,
 * palettes and colour keys), so that every picture, and every screen drawn
 * from them, is the desktop's to the bit. SDL reads the BMPs, libjpeg-turbo and
 * libpng the others. */
#include "SDL_image.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>
#include <png.h>

/* ---- the whole stream in memory ----------------------------------------- */

typedef struct {
	unsigned char *bytes;
	size_t size;
} Buffer;

static int readAll(SDL_RWops *src, Buffer *out) {
	size_t capacity = 65536;
	out->size = 0;
	out->bytes = malloc(capacity);
	if (!out->bytes) return 0;
	for (;;) {
		int got;
		if (out->size == capacity) {
			unsigned char *bigger = realloc(out->bytes, capacity * 2);
			if (!bigger) {
				free(out->bytes);
				return 0;
			}
			out->bytes = bigger;
			capacity *= 2;
		}
		got = SDL_RWread(src, out->bytes + out->size, 1, (int)(capacity - out->size));
		if (got <= 0) break;
		out->size += (size_t)got;
	}
	return 1;
}

/* ---- JPEG: 24-bit RGB, bytes in R, G, B order ------------------------------ */

typedef struct {
	struct jpeg_error_mgr base;
	jmp_buf escape;
} JpegErrors;

static void jpegFail(j_common_ptr info) {
	char message[JMSG_LENGTH_MAX];
	JpegErrors *errors = (JpegErrors *)info->err;
	info->err->format_message(info, message);
	SDL_SetError("JPEG: %s", message);
	longjmp(errors->escape, 1);
}
static void jpegQuiet(j_common_ptr info) { (void)info; }

static SDL_Surface *loadJpeg(const Buffer *file) {
	struct jpeg_decompress_struct info;
	JpegErrors errors;
	SDL_Surface *volatile surface = NULL;
	info.err = jpeg_std_error(&errors.base);
	errors.base.error_exit = jpegFail;
	errors.base.output_message = jpegQuiet;
	if (setjmp(errors.escape)) {
		jpeg_destroy_decompress(&info);
		if (surface) SDL_FreeSurface(surface);
		return NULL;
	}
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, file->bytes, (unsigned long)file->size);
	jpeg_read_header(&info, TRUE);
	if (info.num_components == 4) {
		SDL_SetError("JPEG: CMYK pictures are not used by the game");
		longjmp(errors.escape, 1);
	}
	info.out_color_space = JCS_RGB;
	info.quantize_colors = FALSE;
	jpeg_calc_output_dimensions(&info);
	surface = SDL_CreateRGBSurface(SDL_SWSURFACE, (int)info.output_width, (int)info.output_height, 24,
	                               0x0000FF, 0x00FF00, 0xFF0000, 0);
	if (!surface) longjmp(errors.escape, 1);
	jpeg_start_decompress(&info);
	while (info.output_scanline < info.output_height) {
		JSAMPROW row = (JSAMPROW)((Uint8 *)surface->pixels + info.output_scanline * surface->pitch);
		jpeg_read_scanlines(&info, &row, 1);
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return surface;
}

/* ---- PNG: palette pictures stay 8-bit with their palette; one fully
 * transparent palette entry becomes the colour key ------------------------- */

typedef struct {
	const Buffer *file;
	size_t at;
} PngReader;

static void pngRead(png_structp png, png_bytep into, png_size_t length) {
	PngReader *reader = (PngReader *)png_get_io_ptr(png);
	if (length > reader->file->size - reader->at) png_error(png, "the file ends early");
	memcpy(into, reader->file->bytes + reader->at, length);
	reader->at += length;
}
static void pngFail(png_structp png, png_const_charp message) {
	SDL_SetError("PNG: %s", message);
	png_longjmp(png, 1);
}
static void pngWarn(png_structp png, png_const_charp message) { (void)png; (void)message; }

static SDL_Surface *loadPng(const Buffer *file) {
	PngReader reader = {file, 0};
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, pngFail, pngWarn);
	png_infop info = png ? png_create_info_struct(png) : NULL;
	SDL_Surface *volatile surface = NULL;
	png_bytep *volatile rows = NULL;
	png_uint_32 width, height;
	int depth, colorType, channels, key = -1;
	png_color_16 *transparent = NULL;
	Uint32 rmask = 0, gmask = 0, bmask = 0, amask = 0;
	if (!info) {
		SDL_SetError("PNG: out of memory");
		png_destroy_read_struct(png ? &png : NULL, NULL, NULL);
		return NULL;
	}
	if (setjmp(png_jmpbuf(png))) {
		png_destroy_read_struct(&png, &info, NULL);
		free(rows);
		if (surface) SDL_FreeSurface(surface);
		return NULL;
	}
	png_set_read_fn(png, &reader, pngRead);
	png_read_info(png, info);
	png_get_IHDR(png, info, &width, &height, &depth, &colorType, NULL, NULL, NULL);
	png_set_strip_16(png);
	png_set_packing(png);
	if (colorType == PNG_COLOR_TYPE_GRAY) png_set_expand(png);
	if (png_get_valid(png, info, PNG_INFO_tRNS)) {
		int count, i, found = -1;
		png_bytep alphas;
		png_get_tRNS(png, info, &alphas, &count, &transparent);
		if (colorType == PNG_COLOR_TYPE_PALETTE) {
			for (i = 0; i < count; i++) {
				if (alphas[i] == 0) {
					if (found >= 0) break;
					found = i;
				} else if (alphas[i] != 255) {
					break;
				}
			}
			if (i == count) key = found;   /* exactly one clear entry */
			else png_set_expand(png);       /* translucency: full alpha */
		} else {
			key = 0;   /* the colour, mapped below */
		}
	}
	if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
	png_read_update_info(png, info);
	png_get_IHDR(png, info, &width, &height, &depth, &colorType, NULL, NULL, NULL);
	channels = png_get_channels(png, info);
	if (colorType != PNG_COLOR_TYPE_PALETTE) {
		rmask = 0x000000FF;
		gmask = 0x0000FF00;
		bmask = 0x00FF0000;
		amask = channels == 4 ? 0xFF000000 : 0;
	}
	surface = SDL_CreateRGBSurface(SDL_SWSURFACE, (int)width, (int)height, depth * channels, rmask, gmask,
	                               bmask, amask);
	if (!surface) png_error(png, "no memory for the picture");
	if (key != -1) {
		if (colorType != PNG_COLOR_TYPE_PALETTE)
			key = (int)SDL_MapRGB(surface->format, (Uint8)transparent->red, (Uint8)transparent->green,
			                      (Uint8)transparent->blue);
		SDL_SetColorKey(surface, SDL_SRCCOLORKEY, (Uint32)key);
	}
	rows = malloc(sizeof(png_bytep) * height);
	if (!rows) png_error(png, "no memory for the rows");
	for (png_uint_32 row = 0; row < height; row++)
		rows[row] = (png_bytep)surface->pixels + row * surface->pitch;
	png_read_image(png, rows);
	if (surface->format->palette) {
		SDL_Palette *palette = surface->format->palette;
		png_colorp colors;
		int count;
		if (colorType == PNG_COLOR_TYPE_GRAY) {
			palette->ncolors = 256;
			for (int i = 0; i < 256; i++) {
				palette->colors[i].r = palette->colors[i].g = palette->colors[i].b = (Uint8)i;
			}
		} else if (png_get_PLTE(png, info, &colors, &count)) {
			palette->ncolors = count;
			for (int i = 0; i < count; i++) {
				palette->colors[i].r = colors[i].red;
				palette->colors[i].g = colors[i].green;
				palette->colors[i].b = colors[i].blue;
			}
		}
	}
	png_destroy_read_struct(&png, &info, NULL);
	free(rows);
	return surface;
}

/* ---- the entry points ------------------------------------------------------ */

SDL_Surface *IMG_Load_RW(SDL_RWops *src, int freesrc) {
	Buffer file = {NULL, 0};
	SDL_Surface *surface = NULL;
	if (!src) return NULL;
	if (!readAll(src, &file)) {
		SDL_SetError("Out of memory reading a picture");
	} else if (file.size >= 2 && file.bytes[0] == 'B' && file.bytes[1] == 'M') {
		surface = SDL_LoadBMP_RW(SDL_RWFromMem(file.bytes, (int)file.size), 1);
	} else if (file.size >= 3 && file.bytes[0] == 0xFF && file.bytes[1] == 0xD8 && file.bytes[2] == 0xFF) {
		surface = loadJpeg(&file);
	} else if (file.size >= 8 && png_sig_cmp(file.bytes, 0, 8) == 0) {
		surface = loadPng(&file);
	} else {
		SDL_SetError("Unsupported image format");
	}
	free(file.bytes);
	if (freesrc) SDL_RWclose(src);
	return surface;
}

SDL_Surface *IMG_Load(const char *file) {
	SDL_RWops *src = SDL_RWFromFile(file, "rb");
	return src ? IMG_Load_RW(src, 1) : NULL;
}
