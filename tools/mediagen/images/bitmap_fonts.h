#pragma once
// The five bitmap fonts: glyphs rasterised with FreeType from Debian's font
// files, laid out in one image, with the metrics text the game reads.
#include <string>

#include "images/asset_catalogue.h"
#include "images/image_types.h"

struct GeneratedFont {
    bool paletteImage = false;  // BMP with colour key, else RGBA PNG
    Image rgba;
    IndexedImage indexed;
    std::string metrics;
};

GeneratedFont makeFont(const FontEntry& entry, int scale);

// The metrics text for glyph characters and rectangles, in the byte layout
// the game skips through: 13-byte heading, count, 18 bytes, characters,
// 19 bytes, widths, 18 bytes, rectangles.
struct GlyphBox { char character; int x, y, w, h; };
std::string metricsText(const std::vector<GlyphBox>& glyphs);
