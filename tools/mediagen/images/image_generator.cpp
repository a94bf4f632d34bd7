// generateImages: every picture of the game for one scale and screen layout,
// packed into gfx.pak/gfx.def, the font metrics beside them, and config.tll.
#include <cstdio>
#include <exception>
#include <string>

#include "images/asset_catalogue.h"
#include "images/bitmap_fonts.h"
#include "images/image_archive.h"
#include "images/screen_pictures.h"
#include "images/sprite_sheets.h"
#include "images/wall_sheets.h"
#include "images/scenery.h"
#include "media_options.h"

namespace {

// One quality for every JPEG: the maze floors and the screen pictures.
constexpr int kJpegQuality = 92;

// Sheets drawn at base size are enlarged pixel by pixel; those taking scale draw themselves at the
// target size.
void addSheets(ImageArchive& archive, int scale) {
    archive.add("fruits.png", encodePng(enlarge(fruitSheet(), scale)));
    archive.add("ja.png", encodePng(enlarge(playerSheet(), scale)));
    archive.add("ja_in.png", encodePng(playerAppearSheet(scale)));
    archive.add("part.png", encodePng(sparkleSheet(scale)));
    archive.add("part2.bmp", encodeIndexedBmp(particleImage(scale)));
    archive.add("smoke.png", encodePng(smokeSheet(scale)));
    archive.add("exit.png", encodePng(exitSheet(scale)));
    // Enemy kinds run 1 to 10 while kEnemySheets is indexed from 0.
    for (int kind = 1; kind <= 10; ++kind)
        archive.add(kEnemySheets[kind - 1], encodePng(enlarge(enemySheet(kind), scale)));
    for (int style = 0; style < kWallStyles; ++style) {
        std::string n = std::to_string(style);
        // Each wall style yields two palette BMPs, the wall and its "c" sheet from
        // wallShadowSheet.
        archive.add("mur" + n + ".bmp", encodeIndexedBmp(enlarge(wallSheet(style), scale)));
        archive.add("mur" + n + "c.bmp", encodeIndexedBmp(enlarge(wallShadowSheet(style), scale)));
    }
    for (int theme = 1; theme <= 7; ++theme)
        archive.add(kFloors[theme - 1], encodeJpeg(mazeFloor(theme, scale), kJpegQuality));
}

void addScreens(ImageArchive& archive, const ScreenLayout& layout) {
    for (const char* name : kScreenPictures) archive.add(name, encodeJpeg(screenPicture(name, layout), kJpegQuality));
    for (const char* name : kOverlays) archive.add(name, encodePng(statisticsOverlay(name, layout)));
}

bool addFonts(ImageArchive& archive, const std::string& outDir, int scale) {
    for (const FontEntry& entry : kFonts) {
        GeneratedFont font = makeFont(entry, scale);
        // The font picture goes into the archive while its metrics go to a loose file; the first
        // failed write stops all fonts.
        archive.add(entry.image, font.paletteImage ? encodeIndexedBmp(font.indexed) : encodePng(font.rgba));
        if (!writeFile(outDir + entry.metrics, font.metrics)) return false;
    }
    return true;
}

}  // namespace

bool generateImages(const MediaOptions& options) {
    try {
        ScreenLayout layout{options.scale, options.width, options.height};
        ImageArchive archive;
        // Adding order fixes the order in gfx.pak and gfx.def: screens, then sheets, then fonts.
        addScreens(archive, layout);
        addSheets(archive, options.scale);
        if (!addFonts(archive, options.outDir, options.scale)) return false;
        // Fonts come first so a failed metrics write returns before gfx.pak and gfx.def are
        // written.
        if (!archive.write(options.outDir)) return false;
        // One line of four numbers, for example scale 2 at 640 by 480 gives "0 2 640 480".
        std::string config = "0 " + std::to_string(options.scale) + " " + std::to_string(options.width) + " " +
                             std::to_string(options.height) + "\n";
        return writeFile(options.outDir + "config.tll", config);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mediagen: pictures: %s\n", error.what());
        return false;
    }
}
