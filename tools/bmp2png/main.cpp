// bmp2png IN.bmp OUT.png: turns a saved screenshot into a PNG for viewing.
#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bmp2png IN.bmp OUT.png\n");
        return 2;
    }
    SDL_Surface* loaded = SDL_LoadBMP(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "bmp2png: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    // Builds a 24-bit format whose masks put red in the first byte in memory on either byte order,
    // so every converted row is already the R, G, B byte sequence that PNG_COLOR_TYPE_RGB rows
    // take.
    SDL_PixelFormat rgb{};
    rgb.BitsPerPixel = 24;
    rgb.BytesPerPixel = 3;
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    rgb.Rmask = 0xff0000; rgb.Gmask = 0x00ff00; rgb.Bmask = 0x0000ff;
    rgb.Rshift = 16; rgb.Gshift = 8; rgb.Bshift = 0;
#else
    rgb.Rmask = 0x0000ff; rgb.Gmask = 0x00ff00; rgb.Bmask = 0xff0000;
    rgb.Rshift = 0; rgb.Gshift = 8; rgb.Bshift = 16;
#endif
    // Converts whatever depth the BMP has, such as a palette or 32 bits, into that packed format.
    SDL_Surface* image = SDL_ConvertSurface(loaded, &rgb, SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    if (!image) {
        std::fprintf(stderr, "bmp2png: cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::fprintf(stderr, "bmp2png: cannot write %s\n", argv[2]);
        return 1;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on a write error, and the program ends with status 1.
    if (setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "bmp2png: failed writing %s\n", argv[2]);
        return 1;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, image->w, image->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are stepped by pitch, which may be larger than w*3, and libpng reads only the first w*3
    // bytes of each row.
    for (int y = 0; y < image->h; ++y)
        png_write_row(png, static_cast<png_bytep>(image->pixels) + y * image->pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    SDL_FreeSurface(image);
    return 0;
}
