// Everything the game keeps for the whole run is loaded once here, behind the
// loading picture, and then the player is asked whether sound is wanted.
#include "core/asset_loading.h"

#include <cstdio>
#include <iterator>

#include "core/asset_list.h"
#include "core/command_line.h"
#include "core/sound_question_loop.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/screen_layout.h"
#include "platform/platform_close.h"
#include "platform/volume_control.h"
#include "replay/session.h"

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
void loadFont(BitmapFont& font, const assets::FontFiles& files) {
    font.Load(game.mediaDir, files.image, files.colorKey, files.withAlpha);
    if (!font.LoadMetrics(game.mediaDir, files.metrics, scaled(files.spaceWidth), scaled(files.rowHeight))) {
        std::fprintf(stderr, "Grovetide cannot start without the font metrics %s%s\n", game.mediaDir,
                     files.metrics);
        endProgram(0);
    }
}

static_assert(std::size(assets::EnemySheets) == EnemyKinds);
static_assert(std::size(assets::SoundEffects) == SOUND_COUNT);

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
        endProgram(0);
    }

    loadSheet(sprites.fruits, "fruits.png", 16);
    loadSheet(sprites.player, "ja.png", 16);
    loadSheet(sprites.playerAppear, "ja_in.png", 24);
    loadPicture(sprites.particle, "part2.bmp");
    loadSheet(sprites.particleDot, "part.png", 2);
    loadSheet(sprites.smoke, "smoke.png", 10);
    loadSheet(sprites.exit, "exit.png", 24);
    for (int kind = 0; kind < EnemyKinds; ++kind) loadPicture(sprites.enemies[kind], assets::EnemySheets[kind], 1, 1);
    for (sprite& enemy : sprites.enemies) {
        enemy.frameWidth = static_cast<float>(scaled(16));
        enemy.frameHeight = static_cast<float>(scaled(16));
    }
    loadPicture(sprites.hudPanel, "back_x1.jpg");

    BitmapFont* const fontsInLoadingOrder[] = {&fonts.hud, &fonts.popup, &fonts.big, &fonts.text, &fonts.digits};
    static_assert(std::size(fontsInLoadingOrder) == std::size(assets::StartupFonts));
    for (std::size_t i = 0; i < std::size(fontsInLoadingOrder); ++i)
        loadFont(*fontsInLoadingOrder[i], assets::StartupFonts[i]);

    game.play.player.framesPerDirection = 4;

    loadPicture(sprites.title, "tytulowa.jpg");
    loadPicture(sprites.credits, "code.jpg");
    loadPicture(sprites.stats[0], "level_stats.jpg");
    loadPicture(sprites.stats[1], "level_stats2.png", 1, 1);
    loadPicture(sprites.stats[2], "level_stats3.png", 1, 1);
    loadPicture(sprites.stats[3], "level_stats4.jpg");

    for (int slot = 0; slot < SOUND_COUNT; ++slot) game.sounds[slot].Load(game.mediaDir, assets::SoundEffects[slot]);

    // A session that starts straight in a game skips the question, with sound,
    // and so does the headless check of the records.
    if (sessionStartLevel() > 0 || sessionStartsContinued() || commandLine.checkRecords) setAudioLevels(128, 128);
    else askSoundQuestion();
}
