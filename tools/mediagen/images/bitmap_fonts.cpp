/*
 * Renders the game's bitmap fonts with FreeType. Each catalogue font has a fixed look, and the
 * characters 33 to 126 are rasterised at the largest size whose outlined glyphs fit the cell. The
 * glyphs are then placed in cells from left to right and painted once per colour variant, each
 * variant in a row rowStep below the last. They are described by a text of characters, advances
 * and rectangles. Palette fonts are then turned into an indexed image whose index 0 is the
 * see-through colour; the others are returned as RGBA.
 */
#include "images/bitmap_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "images/noise.h"
#include "images/vector_canvas.h"

namespace {

// The glyph body shades from top to bottom, and the outline colour surrounds it.
struct Colours { Rgba top, bottom, outline; };

// palette selects thresholded edges, a banded gradient and indexed output; chalky darkens
// scattered body pixels.
struct FontLook {
    Typeface face;
    int pixelSize;      // wanted size at 1x; shrunk until the glyphs fit the cell
    int maxCellHeight;  // at 1x: the variant row distance, or a free limit
    int outline;        // outline thickness at 1x
    std::vector<Colours> variants;
    bool palette;
    bool chalky = false;
    bool digitsHeavy = false;
};

// The braces fill the fields in declaration order, so the trailing booleans are palette, chalky
// and digitsHeavy. An image name with no branch here throws invalid_argument, so each font in the
// catalogue needs one.
FontLook lookFor(const std::string& image) {
    if (image == "BahamasHeavy22.png")
        return {Typeface::Condensed, 17, 24, 1, {{Rgba(255, 252, 220), Rgba(255, 196, 60), Rgba(50, 28, 16)}}, false};
    if (image == "chalk14bold.bmp")
        return {Typeface::Sketchy, 14, 18, 1, {{Rgba(255, 255, 245), Rgba(255, 236, 170), Rgba(60, 34, 26)}}, true, true};
    if (image == "MaszynaAEG28Bold.bmp")
        return {Typeface::Rounded, 28, 33, 1,
                {{Rgba(255, 250, 210), Rgba(255, 184, 50), Rgba(70, 34, 18)},
                 {Rgba(230, 255, 180), Rgba(96, 200, 70), Rgba(20, 56, 28)}}, true};
    if (image == "MaszynaAEG16Bold.bmp")
        return {Typeface::Rounded, 16, 19, 1,
                {{Rgba(255, 255, 240), Rgba(255, 214, 110), Rgba(56, 30, 20)},
                 {Rgba(230, 252, 255), Rgba(130, 214, 255), Rgba(20, 36, 70)}}, true};
    if (image == "BNJinx100.bmp")
        return {Typeface::Condensed, 100, 100, 3, {{Rgba(255, 255, 230), Rgba(255, 130, 40), Rgba(90, 20, 30)}}, true,
                false, true};
    throw std::invalid_argument("no font look for " + image);
}

FT_Library library() {
    // FreeType starts on the first call and is kept for the rest of the process; if it fails to
    // start, that call throws.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType does not start");
        return l;
    }();
    return lib;
}

struct Glyph {
    char character;
    int left, top, width, rows, advance;
    std::vector<uint8_t> coverage;
};

// The space character is not included. The coverage is copied row by row because the bitmap pitch
// can exceed its width. The 26.6 fixed-point advance is rounded with +32 >> 6, so 600 becomes 9.
std::vector<Glyph> rasterise(FT_Face face, int pixelSize) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    std::vector<Glyph> glyphs;
    for (int c = 33; c <= 126; ++c) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL))
            throw std::runtime_error("glyph does not render");
        FT_GlyphSlot slot = face->glyph;
        Glyph g{char(c), slot->bitmap_left, slot->bitmap_top, int(slot->bitmap.width), int(slot->bitmap.rows),
                int((slot->advance.x + 32) >> 6), {}};
        g.coverage.resize(size_t(g.width) * g.rows);
        for (int y = 0; y < g.rows; ++y)
            std::memcpy(&g.coverage[size_t(y) * g.width], slot->bitmap.buffer + y * slot->bitmap.pitch, g.width);
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

// Largest ascent and descent among the glyphs.
std::pair<int, int> extent(const std::vector<Glyph>& glyphs) {
    // Descent is the number of rows below the baseline. A glyph lying wholly above the baseline
    // gives a negative value, which the starting value of 0 absorbs.
    int ascent = 0, descent = 0;
    for (const Glyph& g : glyphs) {
        ascent = std::max(ascent, g.top);
        descent = std::max(descent, g.rows - g.top);
    }
    return {ascent, descent};
}

// Coverage grown by a disc of radius r (for the outline).
std::vector<uint8_t> grow(const std::vector<uint8_t>& cov, int w, int h, int r) {
    // Each pixel takes the maximum coverage within dx²+dy² ≤ r²+r, a slightly rounder disc than
    // r². With r = 1 the diagonals pass (2 ≤ 2); with r = 0 the input is copied unchanged.
    std::vector<uint8_t> out(cov.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (dx * dx + dy * dy > r * r + r) continue;
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    best = std::max(best, int(cov[size_t(sy) * w + sx]));
                }
            out[size_t(y) * w + x] = uint8_t(best);
        }
    return out;
}

}  // namespace

std::string metricsText(const std::vector<GlyphBox>& glyphs) {
    // Headings are padded with dots to a fixed byte count that includes the newline, so "glyphs"
    // in 13 bytes becomes six letters, six dots and a line end.
    auto label = [](std::string text, size_t bytes) {
        // fixed-size heading line: padded with dots and closed by a line end
        if (text.size() + 1 > bytes) throw std::logic_error("heading too long");
        text.resize(bytes - 1, '.');
        return text + "\n";
    };
    std::string out = label("glyphs", 13) + std::to_string(glyphs.size());
    out += "\n" + label("characters", 17);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        out += glyphs[i].character;
        out += i + 1 < glyphs.size() ? ' ' : '\n';
    }
    // The widths listed here are the cell widths, not the FreeType advances.
    out += label("advance widths", 19);
    for (size_t i = 0; i < glyphs.size(); ++i)
        out += std::to_string(glyphs[i].w) + (i + 1 < glyphs.size() ? " " : "\n");
    out += label("rectangles", 18);
    for (const GlyphBox& g : glyphs)
        out += std::to_string(g.x) + " " + std::to_string(g.y) + " " + std::to_string(g.w) + " " +
               std::to_string(g.h) + "\n";
    return out;
}

GeneratedFont makeFont(const FontEntry& entry, int scale) {
    const FontLook look = lookFor(entry.image);
    FT_Face face = nullptr;
    if (FT_New_Face(library(), typefaceFile(look.face), 0, &face))
        throw std::runtime_error(std::string("cannot open ") + typefaceFile(look.face));
    // Size, outline, cell limit and row height all scale by the whole-number scale.
    const int outline = look.outline * scale;
    const int cellLimit = look.maxCellHeight * scale;
    // Shrink the size until the tallest glyph with its outline fits the cell.
    int size = look.pixelSize * scale;
    std::vector<Glyph> glyphs;
    int ascent = 0, descent = 0;
    // Each pass rasterises the glyphs again, one pixel size smaller. It stops at 4 px even if the
    // glyphs are still too tall, so the cell can then exceed the limit. BNJinx100 at scale 1
    // starts at 100 px and shrinks until ascent + descent + 6 ≤ 100.
    for (;; --size) {
        glyphs = rasterise(face, size);
        std::tie(ascent, descent) = extent(glyphs);
        if (ascent + descent + 2 * outline <= cellLimit || size <= 4) break;
    }
    // The glyph bitmaps have already been copied into the Glyph vectors, so the face is no longer
    // needed.
    FT_Done_Face(face);
    const int cellHeight = ascent + descent + 2 * outline;
    const int baseline = outline + ascent;
    const int variants = int(look.variants.size());
    // Variant rows sit rowHeight·scale apart; a rowHeight of 0 falls back to the cell height.
    const int rowStep = entry.rowHeight ? entry.rowHeight * scale : cellHeight;

    // Cell of each glyph: ink with outline, at least its natural advance.
    struct Cell { int originX, width; };
    std::vector<Cell> cells;
    for (const Glyph& g : glyphs) {
        // The origin moves right by the outline plus any negative left bearing, so no ink starts
        // left of the cell.
        int originX = outline + std::max(0, -g.left);
        int inkRight = originX + g.left + g.width + outline;
        // The game adds one pixel after every glyph; outlines of neighbours may touch.
        int width = std::max(inkRight, originX + g.advance - 1);
        // For example, outline 1, left 1, width 8 and advance 10 give origin 1, an ink edge at 11
        // and an advance edge at 10, so the cell is 11 wide. The floor of 1 keeps empty glyphs
        // from having a zero-width cell.
        cells.push_back({originX, std::max(width, 1)});
    }
    // Variant fonts keep every glyph in one row per variant; the others wrap.
    const int maxRowWidth = variants > 1 ? 1 << 30 : 2048;
    // Column 0 stays empty so that the top-left pixel, which the game takes
    // as the see-through colour, is never part of a glyph.
    std::vector<GlyphBox> boxes;
    // x starts at 1 to leave the empty column. imageWidth keeps the furthest right edge across all
    // wrapped rows.
    int x = 1, y = 0, imageWidth = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (x + cells[i].width > maxRowWidth) {
            x = 1;
            y += cellHeight;
        }
        boxes.push_back({glyphs[i].character, x, y, cells[i].width, cellHeight});
        x += cells[i].width;
        imageWidth = std::max(imageWidth, x);
    }
    // For variant fonts, the height is where the last variant's row starts plus one cell. For
    // other fonts, it is the height of all the wrapped rows.
    const int imageHeight = variants > 1 ? rowStep * (variants - 1) + cellHeight : y + cellHeight;

    // Paint every glyph of every variant into one RGBA image first.
    Image art(imageWidth, imageHeight);
    for (int v = 0; v < variants; ++v) {
        const Colours& colours = look.variants[v];
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const Glyph& g = glyphs[i];
            const GlyphBox& box = boxes[i];
            int w = box.w, h = cellHeight;
            // The glyph bitmap is copied into a coverage grid the size of the cell, and any pixels
            // outside the cell are dropped.
            std::vector<uint8_t> cov(size_t(w) * h, 0);
            for (int gy = 0; gy < g.rows; ++gy)
                for (int gx = 0; gx < g.width; ++gx) {
                    int cx = cells[i].originX + g.left + gx, cy = baseline - g.top + gy;
                    if (cx >= 0 && cy >= 0 && cx < w && cy < h)
                        cov[size_t(cy) * w + cx] = g.coverage[size_t(gy) * g.width + gx];
                }
            if (look.palette)  // crisp edges: the palette has no partial transparency
                for (auto& c : cov) c = c >= 110 ? 255 : 0;
            // The grown coverage includes the body itself; the body is blended over it below, so
            // only the rim keeps the outline colour.
            std::vector<uint8_t> ring = grow(cov, w, h, outline);
            for (int cy = 0; cy < h; ++cy)
                for (int cx = 0; cx < w; ++cx) {
                    uint8_t fill = cov[size_t(cy) * w + cx], edge = ring[size_t(cy) * w + cx];
                    // Pixels outside the grown shape are never written, so in the RGBA image they
                    // stay as the Image was created.
                    if (!edge) continue;
                    // t is 0 at the top of the ink area just below the outline and 1 at its
                    // bottom.
                    float t = float(cy - outline) / float(std::max(1, ascent + descent));
                    t = std::clamp(t, 0.0f, 1.0f);
                    // floor(t·10)/9 gives the steps 0, 1/9, …, 1, and t = 1 gives 10/9, which the
                    // min below clamps back to 1.
                    if (look.palette) t = std::floor(t * 10.0f) / 9.0f;  // ten bands fit the palette
                    Rgba body = mix(colours.top, colours.bottom, std::min(t, 1.0f));
                    // The hash uses the image x and the cell y, so each variant of a glyph gets
                    // the same speckle. Pixels hashing below 0.22 are darkened to 0.82 of their
                    // brightness.
                    if (look.chalky && hashUnit(cx + box.x, cy, 5) < 0.22f) body = scaleRgb(body, 0.82f);
                    // The outline colour takes the ring coverage as alpha, and the body is then
                    // blended over it using the fill coverage.
                    Rgba px = withAlpha(colours.outline, edge);
                    blendOver(px, withAlpha(body, fill));
                    // Palette pixels are forced to be opaque, because the indexed image has no
                    // partial alpha.
                    if (look.palette) px.a = 255;
                    // v·rowStep puts each variant's copy of the glyph into its own band of rows.
                    art.at(box.x + cx, box.y + cy + v * rowStep) = px;
                }
        }
    }

    GeneratedFont font;
    font.metrics = metricsText(boxes);
    font.paletteImage = look.palette;
    if (!look.palette) {
        font.rgba = std::move(art);
        return font;
    }
    // Palette image: index 0 see-through, then every colour used.
    IndexedImage indexed(imageWidth, imageHeight);
    // Entry 0 is magenta for the see-through colour. Painted pixels are found by a linear search
    // among opaque colours, so a painted pixel that is itself magenta would also map to 0.
    std::vector<Rgba> palette{Rgba(255, 0, 255)};
    for (int py = 0; py < imageHeight; ++py)
        for (int px = 0; px < imageWidth; ++px) {
            Rgba c = art.at(px, py);
            if (!c.a) continue;
            c.a = 255;
            auto found = std::find(palette.begin(), palette.end(), c);
            if (found == palette.end()) {
                // A 257th distinct colour would not fit an 8-bit index, so the build throws.
                if (palette.size() == 256) throw std::runtime_error("font palette overflow");
                palette.push_back(c);
                found = palette.end() - 1;
            }
            indexed.at(px, py) = uint8_t(found - palette.begin());
        }
    indexed.palette = palette;
    font.indexed = std::move(indexed);
    return font;
}
