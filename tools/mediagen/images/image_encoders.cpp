/*
 * Turns in-memory pictures into PNG, JPEG and 8-bit palette BMP bytes, and writes byte buffers to
 * loose files. Each encoder keeps its output in memory rather than a file: libpng appends to a
 * Bytes vector through a write callback, libjpeg uses its memory destination, and SDL saves into a
 * memory stream over a preallocated buffer. encodePng and encodeIndexedBmp turn library failures
 * into exceptions, while writeFile reports on stderr and returns false.
 */
#include "images/image_encoders.h"

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// libpng calls this for each chunk of output; the io pointer is the Bytes given to
// png_set_write_fn.
void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

}  // namespace

Bytes encodePng(const Image& image) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so the structs are freed before the error
    // becomes an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &out, appendPngBytes, flushNothing);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 9 spends time for the smallest pack.
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        // Rows are read straight from the Rgba vector, relying on each Rgba being four consecutive
        // bytes r, g, b, a as declared to libpng.
        auto row = reinterpret_cast<png_const_bytep>(&image.pixels[size_t(y) * image.width]);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes encodeJpeg(const Image& image, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer itself and sets size at finish; it is released with free
    // after copying.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = image.width;
    cinfo.image_height = image.height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults depends on in_color_space being set first, and the sampling factors below
    // must be overwritten after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Full-resolution colour: the small pictures lose too much with 4:2:0.
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // Each scanline is repacked into three bytes per pixel, dropping alpha.
    std::vector<unsigned char> row(size_t(image.width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        int y = int(cinfo.next_scanline);
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.at(x, y);
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes encodeIndexedBmp(const IndexedImage& image) {
    // Depth 8 with all masks zero asks for a palettized surface.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, image.width, image.height, 8, 0, 0, 0, 0);
    if (!surface) throw std::runtime_error(SDL_GetError());
    // Palette entries beyond the image's palette, or beyond 256, stay black.
    SDL_Color colours[256] = {};
    for (size_t i = 0; i < image.palette.size() && i < 256; ++i)
        colours[i] = SDL_Color{image.palette[i].r, image.palette[i].g, image.palette[i].b, 0};
    SDL_SetColors(surface, colours, 0, 256);
    SDL_LockSurface(surface);
    for (int y = 0; y < image.height; ++y) {
        // Surface rows may be padded, so each row starts at a multiple of pitch, not width.
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        for (int x = 0; x < image.width; ++x) row[x] = image.at(x, y);
    }
    SDL_UnlockSurface(surface);
    // Header, 256-colour table and rows padded to four bytes.
    size_t capacity = 54 + 1024 + size_t((image.width + 3) & ~3) * image.height + 64;
    Bytes out(capacity);
    SDL_RWops* stream = SDL_RWFromMem(out.data(), int(capacity));
    int result = SDL_SaveBMP_RW(surface, stream, 0);
    // The stream position after saving is the real file length, used to trim the buffer.
    int written = SDL_RWtell(stream);
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    if (result < 0) throw std::runtime_error(SDL_GetError());
    out.resize(size_t(written));
    return out;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "mediagen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked too, since buffered data may only fail to reach the disk on close.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "mediagen: cannot write %s\n", path.c_str());
    return ok;
}

bool writeFile(const std::string& path, const std::string& text) {
    // The file is opened in binary mode, so the text is stored byte for byte without newline
    // translation.
    return writeFile(path, Bytes(text.begin(), text.end()));
}
