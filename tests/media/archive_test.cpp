// The build's media set as the game's loaders meet it: every picture in the
// archive, readable through gfx.def, decodable, with the frames drawn from it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/game_context.h"
#include "generated_media.h"
#include "images/asset_catalogue.h"
#include "platform/sprite.h"

using namespace media_tests;
using testing_support::generatedMediaDir;

namespace {

// Gathers every picture the media tables name: sheets, floors, screen pictures, overlays, font
// images and the particle image. The tests compare against this set and its size, not its order.
std::vector<std::string> everyPictureName() {
    std::vector<std::string> names;
    for (const SheetEntry& e : kSheets) names.push_back(e.name);
    for (const char* n : kFloors) names.push_back(n);
    for (const char* n : kScreenPictures) names.push_back(n);
    for (const char* n : kOverlays) names.push_back(n);
    for (const FontEntry& f : kFonts) names.push_back(f.image);
    names.push_back(kParticleImage);
    return names;
}

}  // namespace

// The entry count must equal the number of table names, so the archive holds nothing extra. The
// set catches any name that appears twice.
TEST(BuildMedia, IndexReadsBackThroughTheGameArchiveReader) {
    auto pack = openPack(generatedMediaDir());
    std::vector<std::string> names = everyPictureName();
    ASSERT_EQ(pack->entryCount, static_cast<int>(names.size()));
    std::set<std::string> seen;
    for (int i = 0; i < pack->entryCount; ++i) {
        EXPECT_EQ(pack->entryProblem[i], nullptr) << pack->entryName[i];
        // Each name must be at most 31 characters long.
        EXPECT_LE(std::strlen(pack->entryName[i]), 31u);
        EXPECT_TRUE(seen.insert(pack->entryName[i]).second) << "twice: " << pack->entryName[i];
    }
    for (const std::string& name : names) {
        // Every table name must be found by the game's own lookup, and the entry it returns must
        // carry that exact name.
        int i = pack->Find(name.c_str());
        EXPECT_STREQ(pack->entryName[i], name.c_str());
    }
    // the index closes with the end record the game stops at
    std::string index = readWholeFile(generatedMediaDir() + "gfx.def");
    // The last eight bytes of gfx.def must be exactly the end record.
    EXPECT_EQ(index.substr(index.size() - 8), "end 0 0\n");
}

// The extension is taken from the name's last three characters. A .bmp must decode to 8 bits per
// pixel, and a .png must have a nonzero alpha mask.
TEST(BuildMedia, EveryPictureDecodesOutOfTheArchive) {
    auto pack = openPack(generatedMediaDir());
    for (const std::string& name : everyPictureName()) {
        SurfacePtr surface = decode(*pack, name);
        ASSERT_TRUE(surface) << name << ": " << SDL_GetError();
        std::string ext = name.substr(name.size() - 3);
        if (ext == "bmp") {
            EXPECT_EQ(surface->format->BitsPerPixel, 8) << name;
        }
        if (ext == "png") {
            EXPECT_NE(surface->format->Amask, 0u) << name << " has no alpha channel";
        }
    }
}

// Each sheet must divide exactly into frames. The resulting grid needs room for at least e.frames,
// and a 64-frame wall sheet must be laid out as 16 columns by 4 rows.
TEST(BuildMedia, SheetsHoldTheFramesTheGameDraws) {
    auto pack = openPack(generatedMediaDir());
    for (const SheetEntry& e : kSheets) {
        SurfacePtr surface = decode(*pack, e.name);
        ASSERT_TRUE(surface) << e.name;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(surface->w % e.frameWidth, 0);
        EXPECT_EQ(surface->h % e.frameHeight, 0);
        int columns = surface->w / e.frameWidth, rows = surface->h / e.frameHeight;
        EXPECT_GE(columns * rows, e.frames);
        if (e.frames == 64) {  // walls: one column per neighbour mask, one row per look
            EXPECT_EQ(columns, 16);
            EXPECT_EQ(rows, 4);
        }
    }
}

// This test covers the sheets flagged as palette-keyed and every .bmp font image.
TEST(BuildMedia, PalettePicturesAreKeyedByTheirTopLeftPixelAlone) {
    auto pack = openPack(generatedMediaDir());
    std::vector<std::string> keyed;
    for (const SheetEntry& e : kSheets)
        if (e.paletteKeyed) keyed.push_back(e.name);
    for (const FontEntry& f : kFonts)
        if (std::string(f.image).ends_with(".bmp")) keyed.push_back(f.image);
    for (const std::string& name : keyed) {
        SCOPED_TRACE(name);
        SurfacePtr s = decode(*pack, name);
        ASSERT_TRUE(s);
        ASSERT_NE(s->format->palette, nullptr);
        SDL_LockSurface(s.get());
        // The see-through colour is whatever palette index the top-left pixel uses.
        Uint8 key = indexAt(s.get(), 0, 0);
        SDL_Color k = s->format->palette->colors[key];
        // On the 16-bit screen another colour that rounds to the key would
        // turn see-through as well.
        auto to565 = [](SDL_Color c) { return (c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3); };
        // `opaque` records whether any pixel differs from the key, and `uses` counts pixels per
        // palette index for the background check further down.
        bool opaque = false;
        std::vector<int> uses(256, 0);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint8 i = indexAt(s.get(), x, y);
                ++uses[i];
                // Pixels that use the key index itself are not compared.
                if (i == key) continue;
                opaque = true;
                ASSERT_NE(to565(s->format->palette->colors[i]), to565(k)) << "at " << x << "," << y;
            }
        SDL_UnlockSurface(s.get());
        EXPECT_TRUE(opaque) << "nothing but the see-through colour";
        // the corner is background, not a stray pixel of a figure: a lone
        // wall block is open at all four corners, and a font image is
        // mostly background
        if (name.starts_with("mur")) {
            SDL_LockSurface(s.get());
            for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) {
                EXPECT_EQ(indexAt(s.get(), x, y), key) << x << "," << y;
            }
            SDL_UnlockSurface(s.get());
        } else {
            // For other pictures the key must be strictly the most used index, which shows that
            // the corner really is background.
            for (int i = 0; i < 256; ++i) {
                if (i != key) {
                    EXPECT_LT(uses[i], uses[key]) << "colour " << i;
                }
            }
        }
    }
}

// Loads each picture through the game's sprite class after indexing gfx.pak. The two flags are
// passed to Load as given, and stderr is captured so that any message the loader prints shows up
// when a case fails.
TEST(BuildMedia, GameSpriteLoaderTakesEveryPictureFromTheArchive) {
    testing_support::startHeadless();
    testing_support::useMediaDir(generatedMediaDir());
    game.pack.LoadIndex(game.mediaDir, "gfx.pak", "gfx.def");
    struct Case { std::string name; int colorKey, withAlpha, width, height; };
    const Case cases[] = {{"loading.jpg", 0, 0, 320, 240},  {"tytulowa.jpg", 0, 0, 320, 240},
                          {"back_x1.jpg", 0, 0, 80, 240},   {"back4.jpg", 0, 0, 240, 240},
                          {"level_stats2.png", 1, 1, 320, 30}, {"level_stats3.png", 1, 1, 220, 208},
                          {"exit.png", 1, 1, 1200, 24},     {"mur3.bmp", 1, 0, 256, 64},
                          {"mur3c.bmp", 1, 0, 256, 16},     {"part2.bmp", 0, 0, 4, 4}};
    for (const Case& c : cases) {
        sprite s;
        testing::internal::CaptureStderr();
        int result = s.Load(game.mediaDir, c.name.c_str(), c.colorKey, c.withAlpha);
        std::string messages = testing::internal::GetCapturedStderr();
        // Load returning 0 counts as success, and the decoded size must match the expected
        // dimensions.
        EXPECT_EQ(result, 0) << c.name << ": " << messages;
        EXPECT_EQ(s.imageWidth, c.width) << c.name;
        EXPECT_EQ(s.imageHeight, c.height) << c.name;
    }
}

TEST(BuildMedia, ConfigNamesTheScaleAndScreen) {
    // The whole config file must match this one line exactly, including its newline.
    EXPECT_EQ(readWholeFile(generatedMediaDir() + "config.tll"), "0 1 320 240\n");
}
