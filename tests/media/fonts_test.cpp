// The fonts through the game's own reader, at every scale: glyphs inside
// their images, variants apart, and the game's texts fitting their places.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generated_media.h"
#include "images/asset_catalogue.h"
#include "platform/bitmap_font.h"

using namespace media_tests;

namespace {

struct LoadedFont {
    std::unique_ptr<BitmapFont> font = std::make_unique<BitmapFont>();
    int imageWidth = 0, imageHeight = 0;
};

LoadedFont load(const std::string& dir, const FontEntry& entry, int scale) {
    LoadedFont loaded;
    auto pack = openPack(dir);
    SurfacePtr image = decode(*pack, entry.image);
    if (image) {
        loaded.imageWidth = image->w;
        loaded.imageHeight = image->h;
    }
    loaded.font->LoadMetrics(dir.c_str(), entry.metrics, entry.spaceWidth * scale, entry.rowHeight * scale);
    return loaded;
}

const FontEntry& font(const std::string& image) {
    for (const FontEntry& f : kFonts)
        if (image == f.image) return f;
    throw std::invalid_argument(image);
}

void checkFonts(const std::string& dir, int scale, int width) {
    for (const FontEntry& entry : kFonts) {
        SCOPED_TRACE(std::string(entry.metrics) + " at scale " + std::to_string(scale));
        LoadedFont f = load(dir, entry, scale);
        ASSERT_GT(f.imageWidth, 0);
        ASSERT_EQ(f.font->glyphCount, 94);
        int variants = entry.rowHeight ? 2 : 1;
        for (int c = 33; c <= 126; ++c) {
            const BitmapFont::Rect& r = f.font->glyphRect[f.font->glyphIndex[c]];
            ASSERT_EQ(f.font->glyphIndex[c], c - 33) << char(c);
            EXPECT_GT(r.w, 0) << char(c);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, f.imageWidth) << char(c);
            EXPECT_LE(r.y + r.h + f.font->rowHeight * (variants - 1), f.imageHeight) << char(c);
            // a glyph must not reach into the next colour variant
            if (entry.rowHeight) {
                EXPECT_LE(r.h, f.font->rowHeight) << char(c);
            }
        }
    }
    // The game's texts in their places.
    LoadedFont big = load(dir, font("MaszynaAEG28Bold.bmp"), scale);
    LoadedFont small = load(dir, font("MaszynaAEG16Bold.bmp"), scale);
    LoadedFont hud = load(dir, font("BahamasHeavy22.png"), scale);
    LoadedFont digits = load(dir, font("BNJinx100.bmp"), scale);
    for (const char* entry : {"New game", "Continue", "How to play", "Credits", "Exit", "Game Over"})
        EXPECT_LE(big.font->TextWidth(entry), width) << entry;
    EXPECT_LE(small.font->TextWidth("choose your skill level"), width);
    EXPECT_LE(small.font->TextWidth("Do you want quit?"), width);
    // "Statistics" at x 90 stays left of the status panel at 240
    EXPECT_LE(90 * scale + big.font->TextWidth("Statistics"), 240 * scale);
    // the figures at x 140 stay on the statistics board (18 to 238); the
    // bonus note, below the status column's figures, stays on the screen
    EXPECT_LE(140 * scale + small.font->TextWidth("too long..."), 238 * scale);
    EXPECT_LE(140 * scale + small.font->TextWidth("123456"), 238 * scale);
    EXPECT_LE(180 * scale + small.font->TextWidth("!BONUS!"), 320 * scale);
    // a six-digit score in the 80-pixel panel, starting at x 250
    EXPECT_LE(hud.font->TextWidth("999999"), 70 * scale);
    EXPECT_LE(hud.font->TextWidth("888888"), 70 * scale);
    // countdown digits: tall, and narrower than the panel they are centred in
    for (char d = '0'; d <= '9'; ++d) {
        const BitmapFont::Rect& r = digits.font->glyphRect[digits.font->glyphIndex[uint8_t(d)]];
        EXPECT_LE(r.w, 80 * scale) << d;
        EXPECT_GE(r.h, 60 * scale) << d;
        EXPECT_LE(r.h, 100 * scale) << d;
    }
}

}  // namespace

TEST(Fonts, BuildSetReadsAndFits) { checkFonts(testing_support::generatedMediaDir(), 1, 320); }

TEST(Fonts, LargerScalesReadAndFit) {
    for (int scale : {2, 3}) {
        GeneratedSet set(scale, 320 * scale, 240 * scale);
        checkFonts(set.dir(), scale, 320 * scale);
    }
}

TEST(Fonts, MetricsFilesAreLooseFilesBesideTheArchive) {
    auto pack = openPack(testing_support::generatedMediaDir());
    for (const FontEntry& entry : kFonts) {
        EXPECT_FALSE(readWholeFile(testing_support::generatedMediaDir() + entry.metrics).empty()) << entry.metrics;
        int i = pack->Find(entry.metrics);
        EXPECT_STRNE(pack->entryName[i], entry.metrics);
    }
}
