#pragma once
// Plain pixel containers shared by every drawing step of the generator.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Rgba() = default;
    constexpr Rgba(int red, int green, int blue, int alpha = 255)
        : r(uint8_t(red)), g(uint8_t(green)), b(uint8_t(blue)), a(uint8_t(alpha)) {}
    bool operator==(const Rgba&) const = default;
};

// Straight (not premultiplied) RGBA picture, row by row.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Palette picture for the colour-keyed BMP files: index 0 is always the
// transparent colour and sits in the top-left corner.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<Rgba> palette;

    IndexedImage() = default;
    IndexedImage(int w, int h) : width(w), height(h), pixels(size_t(w) * h, 0) {}
    uint8_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Colour arithmetic used all over the drawings.
Rgba mix(Rgba a, Rgba b, float t);
Rgba scaleRgb(Rgba c, float f);          // darker below 1, lighter above
Rgba withAlpha(Rgba c, int alpha);
// Draws src over dst (straight alpha "over").
void blendOver(Rgba& dst, Rgba src);
// Pastes src onto dst at (x, y) with alpha blending, clipped.
void composite(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// Nearest-neighbour enlargement by a whole factor.
Image enlarge(const Image& src, int factor);
IndexedImage enlarge(const IndexedImage& src, int factor);
// Copies a rectangle out of an image.
Image crop(const Image& src, int x, int y, int w, int h);
