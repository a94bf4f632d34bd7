// xwd2png IN.xwd OUT.png: turns an X window dump (as written by `xwd`) into a
// PNG. The end-to-end tests photograph the game's real window this way, so
// what lands in the screenshots is what the X server shows, not what the game
// believes it drew.
//
// Handles the Z-pixmap dumps a true-colour or direct-colour server writes
// (16, 24 or 32 bits per pixel, either byte order) and 8-bit palette dumps.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// This pixmap format code is the only layout main accepts.
constexpr uint32_t kZPixmap = 2;
// Classes 0 to 3 map pixels through the colour map; any other class is decoded through the colour
// masks.
constexpr uint32_t kStaticGray = 0, kGrayScale = 1, kStaticColor = 2, kPseudoColor = 3;
// The fixed header is 25 words, or 100 bytes. headerSize may be larger and marks where the colour
// map begins.
constexpr uint32_t kHeaderWords = 25;

// The fields are in file order, so readHeader can fill them positionally from the words.
struct Header {
    uint32_t headerSize, fileVersion, pixmapFormat, pixmapDepth, width, height, xOffset, byteOrder,
        bitmapUnit, bitmapBitOrder, bitmapPad, bitsPerPixel, bytesPerLine, visualClass, redMask,
        greenMask, blueMask, bitsPerRgb, colormapEntries, colorCount, windowWidth, windowHeight,
        windowX, windowY, borderWidth;
};

struct Rgb { uint8_t r, g, b; };

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The header is written most significant byte first whatever the machine.
bool readHeader(const std::vector<uint8_t>& file, Header& h) {
    // A file under 100 bytes cannot hold the header.
    if (file.size() < kHeaderWords * 4) return false;
    uint32_t words[kHeaderWords];
    for (uint32_t i = 0; i < kHeaderWords; ++i) words[i] = bigEndian32(&file[i * 4]);
    h = Header{words[0],  words[1],  words[2],  words[3],  words[4],  words[5],  words[6],
               words[7],  words[8],  words[9],  words[10], words[11], words[12], words[13],
               words[14], words[15], words[16], words[17], words[18], words[19], words[20],
               words[21], words[22], words[23], words[24]};
    // Only version 7 is accepted. A headerSize below 100 would put the colour map inside the fixed
    // words.
    return h.fileVersion == 7 && h.headerSize >= kHeaderWords * 4;
}

// Scales a masked channel to 0..255, whatever the width of its mask.
uint8_t channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & (1u << shift))) ++shift;
    uint32_t max = mask >> shift;
    uint32_t value = (pixel & mask) >> shift;
    // This rounds to nearest. For a 5-bit mask, max is 31, so a value of 16 gives (4080 + 15) / 31
    // = 132.
    return uint8_t((value * 255 + max / 2) / max);
}

uint32_t pixelAt(const uint8_t* row, uint32_t x, const Header& h) {
    const uint32_t bytes = h.bitsPerPixel / 8;
    // Pixels are packed at bitsPerPixel / 8 bytes each, which main limits to 2, 3 or 4.
    const uint8_t* p = row + size_t(x) * bytes;
    uint32_t value = 0;
    for (uint32_t i = 0; i < bytes; ++i) {
        // Byte order 0 is least significant byte first.
        uint32_t byte = p[i];
        value |= h.byteOrder == 0 ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
    }
    return value;
}

bool writePng(const char* path, uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb) {
    FILE* out = std::fopen(path, "wb");
    if (!out) {
        std::fprintf(stderr, "xwd2png: cannot write %s\n", path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on any error, so the struct is destroyed and the file closed in this
    // branch.
    if (setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "xwd2png: failed writing %s\n", path);
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgb[size_t(y) * width * 3]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose's result also catches a buffered write that failed.
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xwd2png IN.xwd OUT.png\n");
        return 2;
    }
    std::vector<uint8_t> file;
    if (FILE* in = std::fopen(argv[1], "rb")) {
        uint8_t buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) file.insert(file.end(), buffer, buffer + n);
        std::fclose(in);
    } else {
        std::fprintf(stderr, "xwd2png: cannot read %s\n", argv[1]);
        return 1;
    }

    Header h{};
    if (!readHeader(file, h)) {
        std::fprintf(stderr, "xwd2png: %s is not an X window dump\n", argv[1]);
        return 1;
    }
    const bool paletted = h.visualClass == kStaticGray || h.visualClass == kGrayScale ||
                          h.visualClass == kStaticColor || h.visualClass == kPseudoColor;
    const bool supportedDepth = paletted ? h.bitsPerPixel == 8
                                         : h.bitsPerPixel == 16 || h.bitsPerPixel == 24 || h.bitsPerPixel == 32;
    // The 16384 limits cap rgb at 16384 × 16384 × 3 bytes. The bytesPerLine check makes every row
    // hold at least width pixels.
    if (h.pixmapFormat != kZPixmap || !supportedDepth || h.width == 0 || h.height == 0 ||
        h.width > 16384 || h.height > 16384 || h.bytesPerLine < h.width * (h.bitsPerPixel / 8)) {
        std::fprintf(stderr, "xwd2png: %s: unsupported dump (format %u, %u bits per pixel, class %u)\n", argv[1],
                     h.pixmapFormat, h.bitsPerPixel, h.visualClass);
        return 1;
    }

    // Colour map entries: pixel (32 bits), red, green, blue (16 bits each),
    // flags and a pad byte, all most significant byte first.
    const size_t colorsAt = h.headerSize;
    // Each colour map entry takes 12 bytes.
    const size_t pixelsAt = colorsAt + size_t(h.colorCount) * 12;
    // All rows must lie within the file. Because the colour map ends at pixelsAt, this check
    // covers it too.
    if (pixelsAt + size_t(h.bytesPerLine) * h.height > file.size()) {
        std::fprintf(stderr, "xwd2png: %s is cut short\n", argv[1]);
        return 1;
    }
    // 256 entries cover every 8-bit pixel, and pixels the map does not list stay black.
    std::vector<Rgb> palette(256, Rgb{0, 0, 0});
    for (uint32_t i = 0; i < h.colorCount; ++i) {
        const uint8_t* c = &file[colorsAt + size_t(i) * 12];
        uint32_t pixel = bigEndian32(c);
        // Only the high byte of each 16-bit channel is kept. Entries for pixel values of 256 or
        // more are ignored.
        if (pixel < palette.size()) palette[pixel] = Rgb{c[4], c[6], c[8]};
    }

    std::vector<uint8_t> rgb(size_t(h.width) * h.height * 3);
    for (uint32_t y = 0; y < h.height; ++y) {
        const uint8_t* row = &file[pixelsAt + size_t(y) * h.bytesPerLine];
        for (uint32_t x = 0; x < h.width; ++x) {
            uint8_t* out = &rgb[(size_t(y) * h.width + x) * 3];
            if (paletted) {
                // row[x] is one byte, so it always indexes inside palette.
                const Rgb& c = palette[row[x]];
                out[0] = c.r, out[1] = c.g, out[2] = c.b;
            } else {
                uint32_t pixel = pixelAt(row, x, h);
                out[0] = channel(pixel, h.redMask);
                out[1] = channel(pixel, h.greenMask);
                out[2] = channel(pixel, h.blueMask);
            }
        }
    }
    // The exit status is 1 when the PNG cannot be written.
    return writePng(argv[2], h.width, h.height, rgb) ? 0 : 1;
}
