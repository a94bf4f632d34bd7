#pragma once
// The files start-up loads from the media folder, by name and in loading
// order. The loader reads its enemy sheets, fonts and sounds from here, and
// the driver and the tests use the same lists to know what a media folder
// must hold.

namespace assets {

// The enemy sheets, in the order of the kinds 1 to 10.
inline constexpr const char* EnemySheets[] = {
    "enemy_cos2.png", "enemy_zolw.png", "enemy_cos4.png", "enemy.png", "enemy_cos.png",
    "enemy_gasienica.png", "enemy_glizda.png", "enemy_pajak.png", "enemy_tugrys.png", "enemy_zuk.png",
};

// A font: the picture of the glyphs, whether it is colour-keyed and has its
// own alpha, the metrics that place the glyphs, and the blank's width and the
// distance between colour variants at scale 1 (0: one variant).
struct FontFiles {
    const char* image;
    int colorKey, withAlpha;
    const char* metrics;
    int spaceWidth, rowHeight;
};

// The five fonts in loading order: the status panel's, the floating scores',
// the big headings', the texts', the countdown digits'.
inline constexpr FontFiles StartupFonts[] = {
    {"BahamasHeavy22.png", 1, 1, "BahamasHeavy22.txt", 6, 0},
    {"chalk14bold.bmp", 1, 0, "chalk14bold.txt", 4, 0},
    {"MaszynaAEG28Bold.bmp", 1, 0, "MaszynaAEG28Bold.txt", 9, 33},
    {"MaszynaAEG16Bold.bmp", 1, 0, "MaszynaAEG16Bold.txt", 5, 19},
    {"BNJinx100.bmp", 1, 0, "BNJinx100.txt", 5, 0},
};

// The sound effects, in the order of their slots (SND_ENEMY_IN ... SND_THE_END).
inline constexpr const char* SoundEffects[] = {
    "enemy_in.wav", "dead.wav", "eat.wav", "ja_in.wav", "statistic_o.wav", "odliczanie.wav", "gameover2.wav",
    "pelwod2.wav",
};

// Every picture start-up decodes, fonts and enemy sheets included, in its order.
inline constexpr const char* StartupPictures[] = {
    "loading.jpg", "pelwod.jpg", "fruits.png", "ja.png", "ja_in.png", "part2.bmp", "part.png", "smoke.png",
    "exit.png", "enemy_cos2.png", "enemy_zolw.png", "enemy_cos4.png", "enemy.png", "enemy_cos.png",
    "enemy_gasienica.png", "enemy_glizda.png", "enemy_pajak.png", "enemy_tugrys.png", "enemy_zuk.png",
    "back_x1.jpg", "BahamasHeavy22.png", "chalk14bold.bmp", "MaszynaAEG28Bold.bmp", "MaszynaAEG16Bold.bmp",
    "BNJinx100.bmp", "tytulowa.jpg", "code.jpg", "level_stats.jpg", "level_stats2.png", "level_stats3.png",
    "level_stats4.jpg",
};

}  // namespace assets
