#pragma once
// The files start-up loads from a media folder, by name, in its order: what
// the driver decodes to compare with a whole start-up, and what a test's
// media folder must hold for loading to go through.

namespace instrumentation {

// The enemy sheets, in the order of the kinds 1 to 10.
inline constexpr const char* EnemySheets[] = {
    "enemy_cos2.png", "enemy_zolw.png", "enemy_cos4.png", "enemy.png", "enemy_cos.png",
    "enemy_gasienica.png", "enemy_glizda.png", "enemy_pajak.png", "enemy_tugrys.png", "enemy_zuk.png",
};

// The five fonts: the picture of the glyphs and the metrics that place them.
struct FontFiles {
    const char* image;
    const char* metrics;
};
inline constexpr FontFiles StartupFonts[] = {
    {"BahamasHeavy22.png", "BahamasHeavy22.txt"}, {"chalk14bold.bmp", "chalk14bold.txt"},
    {"MaszynaAEG28Bold.bmp", "MaszynaAEG28Bold.txt"}, {"MaszynaAEG16Bold.bmp", "MaszynaAEG16Bold.txt"},
    {"BNJinx100.bmp", "BNJinx100.txt"},
};

// The sound effects, in the order of their slots.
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

}  // namespace instrumentation
