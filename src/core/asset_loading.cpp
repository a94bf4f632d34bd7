// Everything the game keeps for the whole run is loaded once here, behind the
// loading picture, and then the player is asked whether sound is wanted.
#include <cstdio>
#include <cstdlib>

#include "core/game_context.h"
#include "core/screen_layout.h"
#include "core/session.h"
#include "core/shared_helpers.h"
#include "core/state_handlers.h"
#include "frontend/sound_question.h"
#include "game/level_setup.h"

namespace {

void loadSheet(sprite& target, const char* fileName, int frameSize) {
    target.Load(game.mediaDir, fileName, 1, 1);
    target.frameWidth = static_cast<float>(scaled(frameSize));
    target.frameHeight = static_cast<float>(scaled(frameSize));
}

void loadPicture(sprite& target, const char* fileName, int colorKey = 0, int withAlpha = 0) {
    target.Load(game.mediaDir, fileName, colorKey, withAlpha);
}

// Without its glyph table a font cannot place a single letter, and every
// screen needs text: the game cannot run.
void loadFont(BitmapFont& font, const char* image, int colorKey, int withAlpha, const char* metrics,
              int spaceWidth, int rowHeight) {
    font.Load(game.mediaDir, image, colorKey, withAlpha);
    if (!font.LoadMetrics(game.mediaDir, metrics, scaled(spaceWidth), scaled(rowHeight))) {
        std::fprintf(stderr, "Grovetide cannot start without the font metrics %s%s\n", game.mediaDir,
                     metrics);
        std::exit(0);
    }
}

const char* const enemyFiles[EnemyKinds] = {
    "enemy_cos2.png", "enemy_zolw.png",       "enemy_cos4.png",  "enemy.png",         "enemy_cos.png",
    "enemy_gasienica.png", "enemy_glizda.png", "enemy_pajak.png", "enemy_tugrys.png", "enemy_zuk.png",
};

const char* const soundFiles[SOUND_COUNT] = {
    "enemy_in.wav", "dead.wav", "eat.wav", "ja_in.wav", "statistic_o.wav", "odliczanie.wav", "gameover2.wav",
    "pelwod2.wav",
};

}  // namespace

void loadAssets() {
    Sprites& sprites = game.sprites;
    Fonts& fonts = game.fonts;

    game.pack.LoadIndex(game.mediaDir, "gfx.pak", "gfx.def");

    // The loading picture stays on the display for as long as loading takes.
    loadPicture(sprites.title, "loading.jpg");
    sprites.title.x = 0;
    sprites.title.y = 0;
    sprites.title.Blit();
    flip();
    fillScreen(mapRgb(0, 255, 255));

    loadPicture(sprites.logo, "pelwod.jpg");

    if (!loadLevels(game.mediaDir, "data.lvl")) {
        std::fprintf(stderr, "Grovetide cannot start without its levels in %sdata.lvl\n", game.mediaDir);
        std::exit(0);
    }

    loadSheet(sprites.fruits, "fruits.png", 16);
    loadSheet(sprites.player, "ja.png", 16);
    loadSheet(sprites.playerAppear, "ja_in.png", 24);
    loadPicture(sprites.particle, "part2.bmp");
    loadSheet(sprites.particleDot, "part.png", 2);
    loadSheet(sprites.smoke, "smoke.png", 10);
    loadSheet(sprites.exit, "exit.png", 24);
    for (int kind = 0; kind < EnemyKinds; ++kind) loadPicture(sprites.enemies[kind], enemyFiles[kind], 1, 1);
    for (sprite& enemy : sprites.enemies) {
        enemy.frameWidth = static_cast<float>(scaled(16));
        enemy.frameHeight = static_cast<float>(scaled(16));
    }
    loadPicture(sprites.hudPanel, "back_x1.jpg");

    loadFont(fonts.hud, "BahamasHeavy22.png", 1, 1, "BahamasHeavy22.txt", 6, 0);
    loadFont(fonts.popup, "chalk14bold.bmp", 1, 0, "chalk14bold.txt", 4, 0);
    loadFont(fonts.big, "MaszynaAEG28Bold.bmp", 1, 0, "MaszynaAEG28Bold.txt", 9, 33);
    loadFont(fonts.text, "MaszynaAEG16Bold.bmp", 1, 0, "MaszynaAEG16Bold.txt", 5, 19);
    loadFont(fonts.digits, "BNJinx100.bmp", 1, 0, "BNJinx100.txt", 5, 0);

    game.play.player.framesPerDirection = 4;

    loadPicture(sprites.title, "tytulowa.jpg");
    loadPicture(sprites.credits, "code.jpg");
    loadPicture(sprites.stats[0], "level_stats.jpg");
    loadPicture(sprites.stats[1], "level_stats2.png", 1, 1);
    loadPicture(sprites.stats[2], "level_stats3.png", 1, 1);
    loadPicture(sprites.stats[3], "level_stats4.jpg");

    for (int slot = 0; slot < SOUND_COUNT; ++slot) game.sounds[slot].Load(game.mediaDir, soundFiles[slot]);

    // A session that starts straight in a level skips the question, with sound.
    if (sessionStartLevel() > 0) setAudioLevels(128, 128);
    else askSoundQuestion();
}
