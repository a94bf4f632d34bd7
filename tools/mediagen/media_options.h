#pragma once
#include <string>

// What one run of the media generator makes.
struct MediaOptions {
    int scale = 1;
    int width = 320;     // screen layout the pictures are drawn for
    int height = 240;
    std::string outDir;
    std::string levelsDir;   // level sources (the checkout's levels/ unless told)
    std::string demosDir;    // kept winning runs to ship as the title's demos (the checkout's tests/replays/)
    std::string previewFile; // contact sheet to write, empty for none
    std::string iconFile;    // desktop icon to write (PNG, or SVG by its name), empty for none
    int iconSize = 64;       // width and height of a PNG icon
};

// Each returns false after printing what went wrong.
bool generateImages(const MediaOptions& options);   // pictures, fonts, gfx.pak, gfx.def, config.tll
bool generateAudio(const MediaOptions& options);    // WAV effects and MOD modules
bool generateLevels(const MediaOptions& options);   // data.lvl, after validating every level
bool writeDemos(const MediaOptions& options);       // demo-1.rec ... from demosDir
bool writePreview(const MediaOptions& options);     // contact sheet of the generated set
bool writeIcon(const MediaOptions& options);        // PNG or SVG for menus and launchers
