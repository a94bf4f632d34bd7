// Hedges, stones and bricks. Every texture repeats every 16 pixels, so two
// pieces that meet continue each other whatever look either one has; the
// looks only differ in details kept away from the joining edges.
#include "images/wall_sheets.h"

#include <algorithm>
#include <map>

#include "images/noise.h"

namespace {

constexpr Rgba kKey(255, 0, 255);
constexpr int Up = 1, Right = 2, Down = 4, Left = 8;

// Distance (1, 2 or 3+) from a wall pixel to the nearest open pixel, and
// whether the open side is above or to the left (the lit side).
struct Edge { int distance; bool litSide; };

Edge edgeOf(int mask, int x, int y) {
    for (int d = 1; d <= 2; ++d) {
        bool openUp = !wallCovers(mask, x, y - d), openLeft = !wallCovers(mask, x - d, y);
        bool openDown = !wallCovers(mask, x, y + d), openRight = !wallCovers(mask, x + d, y);
        bool openDiag = !wallCovers(mask, x - d, y - d) || !wallCovers(mask, x + d, y + d) ||
                        !wallCovers(mask, x + d, y - d) || !wallCovers(mask, x - d, y + d);
        if (openUp || openLeft || openDown || openRight || (d == 1 && openDiag))
            return {d, (openUp || openLeft) && !(openDown || openRight)};
    }
    return {3, false};
}

struct Palette {
    std::vector<Rgba> colours{kKey};
    std::map<uint32_t, uint8_t> lookup;
    uint8_t index(Rgba c) {
        uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        auto found = lookup.find(key);
        if (found != lookup.end()) return found->second;
        uint8_t i = uint8_t(colours.size());
        colours.push_back(c);
        lookup[key] = i;
        return i;
    }
};

Rgba shade(Rgba c, float f) { return scaleRgb(c, f); }

// Leaves: clustered blobs of three greens, same in every look.
Rgba leafy(int x, int y, Rgba dark, Rgba mid, Rgba light) {
    float n = fractalNoise(float(x), float(y), 4.0f, 2, 11, 4);
    float fine = hashUnit(x & 15, y & 15, 7);
    if (n > 0.62f || (n > 0.52f && fine > 0.6f)) return light;
    if (n < 0.38f || fine < 0.12f) return dark;
    return mid;
}

// The body colour of a wall pixel (away from the rim) for style and look.
Rgba bodyColour(int style, int variant, int x, int y) {
    bool interior = x >= 3 && x <= 12 && y >= 3 && y <= 12;
    uint32_t h = hash3(x, y, 1000 + variant * 17 + style);
    switch (style) {
    case 0: {  // garden hedge, white and pink blossoms in the later looks
        Rgba c = leafy(x, y, Rgba(36, 110, 40), Rgba(62, 156, 52), Rgba(120, 200, 80));
        if (variant && interior && h % 23 == 0) return variant == 2 ? Rgba(255, 170, 200) : Rgba(255, 255, 240);
        return c;
    }
    case 1: {  // grey field stones with moss
        int row = y / 6, off = (row % 2) * 5;
        int bx = (x + off) % 16 / 8;
        bool mortar = y % 6 == 5 || (x + off) % 8 == 7;
        if (mortar) return Rgba(86, 88, 96);
        float v = 0.92f + 0.12f * hashUnit(bx, row, 3) + 0.05f * hashUnit(x & 15, y & 15, 5);
        Rgba c = shade(Rgba(158, 160, 170), v);
        if (interior && variant && fractalNoise(float(x), float(y), 3.0f, 2, 40 + variant, 0) > 0.66f)
            return Rgba(96, 150, 60);
        return c;
    }
    case 2: {  // warm sandstone blocks
        int row = y / 8, off = (row % 2) * 8;
        bool mortar = y % 8 == 7 || (x + off) % 16 == 15;
        if (mortar) return Rgba(150, 110, 70);
        float v = 0.95f + 0.08f * hashUnit(x & 15, y & 15, 9);
        Rgba c = shade(Rgba(226, 190, 128), v);
        if (interior && variant == 1 && (x + y * 3) % 11 == 0) return Rgba(190, 150, 96);  // chips
        if (interior && variant == 3 && x == y) return Rgba(170, 130, 84);                  // a crack
        return c;
    }
    case 3: {  // rose bush
        Rgba c = leafy(x + 5, y + 3, Rgba(28, 86, 44), Rgba(44, 124, 60), Rgba(88, 170, 90));
        if (interior && h % (variant == 0 ? 40 : 14) == 0) return Rgba(230, 40, 70);
        if (interior && h % 29 == 1) return Rgba(255, 120, 140);
        return c;
    }
    case 4: {  // red garden bricks
        int row = y / 4, off = (row % 2) * 4;
        bool mortar = y % 4 == 3 || (x + off) % 8 == 7;
        if (mortar) return Rgba(214, 196, 170);
        float v = 0.9f + 0.15f * hashUnit(((x + off) / 8) & 1, row, 21 + (interior ? variant : 0));
        return shade(Rgba(196, 84, 56), v);
    }
    default: {  // autumn hedge
        Rgba c = leafy(x + 9, y + 1, Rgba(178, 78, 36), Rgba(222, 118, 42), Rgba(248, 170, 66));
        if (interior && variant && h % 27 == 0) return Rgba(140, 200, 60);
        return c;
    }
    }
}

Rgba outlineColour(int style) {
    constexpr Rgba outlines[kWallStyles] = {Rgba(16, 50, 24), Rgba(40, 40, 52), Rgba(90, 56, 30),
                                            Rgba(14, 40, 24), Rgba(84, 30, 24), Rgba(90, 34, 20)};
    return outlines[style];
}

}  // namespace

bool wallCovers(int mask, int x, int y) {
    // Outside the tile the wall goes on only where the mask joins it.
    if (x < 0 && !(mask & Left)) return false;
    if (x > 15 && !(mask & Right)) return false;
    if (y < 0 && !(mask & Up)) return false;
    if (y > 15 && !(mask & Down)) return false;
    x = std::clamp(x, 0, 15);
    y = std::clamp(y, 0, 15);
    bool up = mask & Up, right = mask & Right, down = mask & Down, left = mask & Left;
    bool inX = x >= 1 && x <= 14, inY = y >= 1 && y <= 14;
    if (inX && inY) {
        // round the corners where no neighbour joins
        int cx = x < 4 ? 4 - x : x > 11 ? x - 11 : 0;
        int cy = y < 4 ? 4 - y : y > 11 ? y - 11 : 0;
        bool openH = x < 8 ? !left : !right, openV = y < 8 ? !up : !down;
        if (openH && openV && cx * cx + cy * cy > 10) return false;
        return true;
    }
    if (inX) return y == 0 ? up : down;
    if (inY) return x == 0 ? left : right;
    // The tile's corner pixel is wall when both sides it touches continue:
    // four pieces around a solid block then close without a hole. (Whether
    // the diagonal neighbour is wall is not known to the piece; at the inner
    // corner of an L this leaves one outline pixel in the corner.)
    bool h = x == 0 ? left : right, v = y == 0 ? up : down;
    return h && v;
}

IndexedImage wallSheet(int style) {
    IndexedImage sheet(16 * 16, 16 * 4);
    Palette palette;
    const Rgba outline = outlineColour(style);
    for (int variant = 0; variant < 4; ++variant)
        for (int mask = 0; mask < 16; ++mask)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    if (!wallCovers(mask, x, y)) continue;
                    Edge e = edgeOf(mask, x, y);
                    Rgba c = bodyColour(style, variant, x, y);
                    if (e.distance == 1) c = outline;
                    else if (e.distance == 2) c = e.litSide ? scaleRgb(c, 1.3f) : scaleRgb(c, 0.72f);
                    sheet.at(mask * 16 + x, variant * 16 + y) = palette.index(c);
                }
    sheet.palette = palette.colours;
    return sheet;
}

IndexedImage wallShadowSheet(int style) {
    IndexedImage sheet(16 * 16, 16);
    constexpr Rgba tints[kWallStyles] = {Rgba(10, 30, 14), Rgba(20, 20, 30), Rgba(40, 26, 14),
                                         Rgba(8, 24, 14), Rgba(40, 16, 12), Rgba(40, 20, 10)};
    sheet.palette = {kKey, tints[style]};
    for (int mask = 0; mask < 16; ++mask)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (wallCovers(mask, x, y)) sheet.at(mask * 16 + x, y) = 1;
    return sheet;
}
