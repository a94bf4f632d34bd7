#pragma once
// Every picture and font the game loads, with the frame sizes it draws them
// by (at scale 1). The generator makes exactly these; the tests check them.
#include <array>
#include <string>

struct SheetEntry {
    const char* name;
    int frameWidth, frameHeight;  // at scale 1
    int frames;                   // frames the game draws from the sheet
    bool paletteKeyed;            // 8-bit palette BMP with the see-through colour top-left
};

inline constexpr std::array<SheetEntry, 28> kSheets{{
    {"fruits.png", 16, 16, 16, false},
    {"ja.png", 16, 16, 16, false},
    {"ja_in.png", 24, 24, 33, false},
    {"part.png", 2, 2, 4, false},
    {"smoke.png", 10, 10, 4, false},
    {"exit.png", 24, 24, 50, false},
    {"enemy_cos2.png", 16, 16, 16, false},
    {"enemy_zolw.png", 16, 16, 16, false},
    {"enemy_cos4.png", 16, 16, 16, false},
    {"enemy.png", 16, 16, 16, false},
    {"enemy_cos.png", 16, 16, 16, false},
    {"enemy_gasienica.png", 16, 16, 16, false},
    {"enemy_glizda.png", 16, 16, 16, false},
    {"enemy_pajak.png", 16, 16, 16, false},
    {"enemy_tugrys.png", 16, 16, 16, false},
    {"enemy_zuk.png", 16, 16, 16, false},
    {"mur0.bmp", 16, 16, 64, true},
    {"mur1.bmp", 16, 16, 64, true},
    {"mur2.bmp", 16, 16, 64, true},
    {"mur3.bmp", 16, 16, 64, true},
    {"mur4.bmp", 16, 16, 64, true},
    {"mur5.bmp", 16, 16, 64, true},
    {"mur0c.bmp", 16, 16, 16, true},
    {"mur1c.bmp", 16, 16, 16, true},
    {"mur2c.bmp", 16, 16, 16, true},
    {"mur3c.bmp", 16, 16, 16, true},
    {"mur4c.bmp", 16, 16, 16, true},
    {"mur5c.bmp", 16, 16, 16, true},
}};

// Maze floors, 240 x 240 each.
inline constexpr std::array<const char*, 7> kFloors{{
    "back1.jpg", "back2.jpg", "back3.jpg", "back4.jpg", "back5.jpg", "back6.jpg", "back7.jpg"}};

// The ten enemy sheets in the order of the kinds 1 to 10.
inline constexpr std::array<const char*, 10> kEnemySheets{{
    "enemy_cos2.png", "enemy_zolw.png", "enemy_cos4.png", "enemy.png", "enemy_cos.png",
    "enemy_gasienica.png", "enemy_glizda.png", "enemy_pajak.png", "enemy_tugrys.png", "enemy_zuk.png"}};

// Pictures as large as the screen layout.
inline constexpr std::array<const char*, 9> kScreenPictures{{
    "loading.jpg", "tytulowa.jpg", "pelwod.jpg", "code.jpg", "gfx.jpg", "msx.jpg",
    "level_stats.jpg", "level_stats4.jpg", "back_x1.jpg"}};

// Overlays with their own alpha.
inline constexpr std::array<const char*, 2> kOverlays{{"level_stats2.png", "level_stats3.png"}};

struct FontEntry {
    const char* image;
    const char* metrics;
    int spaceWidth;  // what the game passes for a blank, at scale 1
    int rowHeight;   // distance between the colour variants, 0 for one variant
};

inline constexpr std::array<FontEntry, 5> kFonts{{
    {"BahamasHeavy22.png", "BahamasHeavy22.txt", 6, 0},
    {"chalk14bold.bmp", "chalk14bold.txt", 4, 0},
    {"MaszynaAEG28Bold.bmp", "MaszynaAEG28Bold.txt", 9, 33},
    {"MaszynaAEG16Bold.bmp", "MaszynaAEG16Bold.txt", 5, 19},
    {"BNJinx100.bmp", "BNJinx100.txt", 5, 0},
}};

// The one small particle drawn whole, without colour key.
inline constexpr const char* kParticleImage = "part2.bmp";
