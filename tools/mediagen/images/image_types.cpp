/*
 * Colour arithmetic and whole-image operations on straight-alpha Rgba pictures. Every channel
 * result passes through clamp8, which rounds and clamps to 0..255, so out-of-range factors
 * saturate instead of wrapping. composite blends pixel by pixel through blendOver, while enlarge
 * and crop copy pixels by coordinate.
 */
#include "images/image_types.h"

#include <algorithm>
#include <cmath>

namespace {
uint8_t clamp8(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
    return Rgba(clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t),
                clamp8(a.b + (b.b - a.b) * t), clamp8(a.a + (b.a - a.a) * t));
}

Rgba scaleRgb(Rgba c, float f) {
    // At or below 1 the colour scales toward black; above 1 it moves toward white by f-1, capped
    // at 1: f 1.5 on red 100 gives 100+155*0.5 = 177.5, rounded to 178.
    if (f <= 1.0f) return Rgba(clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a);
    float t = std::min(f - 1.0f, 1.0f);
    return Rgba(clamp8(c.r + (255 - c.r) * t), clamp8(c.g + (255 - c.g) * t),
                clamp8(c.b + (255 - c.b) * t), c.a);
}

Rgba withAlpha(Rgba c, int alpha) {
    c.a = uint8_t(std::clamp(alpha, 0, 255));
    return c;
}

void blendOver(Rgba& dst, Rgba src) {
    // An opaque source, or any empty destination, is copied as is; a fully transparent source
    // never changes the destination.
    if (src.a == 255 || dst.a == 0) {
        if (src.a) dst = src;
        return;
    }
    if (src.a == 0) return;
    float sa = src.a / 255.0f, da = dst.a / 255.0f;
    // Each channel is weighted by its own coverage and divided by the combined alpha to stay
    // unpremultiplied; half-transparent source over opaque destination gives oa 1.
    float oa = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, uint8_t d) { return clamp8((s * sa + d * da * (1 - sa)) / oa); };
    dst = Rgba(channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), clamp8(oa * 255));
}

void composite(Image& dst, const Image& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            int dx = x + sx, dy = y + sy;
            // Pixels falling outside dst are skipped, so src may hang off any edge.
            if (!dst.inside(dx, dy)) continue;
            Rgba s = src.at(sx, sy);
            s.a = clamp8(s.a * opacity);
            blendOver(dst.at(dx, dy), s);
        }
}

Image enlarge(const Image& src, int factor) {
    // Factor 1 returns a plain copy; the indexed version takes the general path with the same
    // result.
    if (factor == 1) return src;
    Image out(src.width * factor, src.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = src.at(x / factor, y / factor);
    return out;
}

IndexedImage enlarge(const IndexedImage& src, int factor) {
    IndexedImage out(src.width * factor, src.height * factor);
    out.palette = src.palette;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = src.at(x / factor, y / factor);
    return out;
}

Image crop(const Image& src, int x, int y, int w, int h) {
    // Parts of the rectangle outside src stay transparent black.
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (src.inside(x + i, y + j)) out.at(i, j) = src.at(x + i, y + j);
    return out;
}
