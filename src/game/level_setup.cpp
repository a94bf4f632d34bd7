// Turning a stored level into the live maze at the start of every level.
#include <string>

#include "effects/particles.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/level_start.h"
#include "game/maze_rules.h"
#include "game/shared_helpers.h"
#include "platform/random.h"

namespace {

// The backgrounds change with the game's chapters, which are not equally long.
const char* backgroundFor(int levelIndex) {
    if (levelIndex <= 8) return "back1.jpg";
    if (levelIndex <= 17) return "back2.jpg";
    if (levelIndex <= 26) return "back3.jpg";
    if (levelIndex <= 37) return "back4.jpg";
    if (levelIndex <= 44) return "back5.jpg";
    if (levelIndex <= 53) return "back6.jpg";
    return "back7.jpg";
}

}  // namespace

const char* levelMusicFile(int levelIndex) {
    static const char* const Tunes[5] = {"fruit.mod", "fruits2.mod", "fruits4.mod", "fruits5.mod", "fruits6.mod"};
    return Tunes[levelIndex % 5];
}

void loadLevelLook() {
    PlayState& play = game.play;
    StopMusic();
    game.sprites.background.Load(game.mediaDir, backgroundFor(play.levelIndex), 0, 0);
    game.music.Load(game.mediaDir, levelMusicFile(play.levelIndex));
    game.music.Play();
}

void startExitSmoke(int x, int y) {
    game.play.exitSmoke.reset();
    applyExitSmokePreset(game.play.exitSmoke, x, y);
}

void setupLevel() {
    PlayState& play = game.play;
    const int s = game.scale;
    const LevelRecord& level = play.levelStore[play.levelIndex];

    loadLevelLook();

    // Six wall styles, offset so that the first level gets style 1.
    const std::string style = numberText((play.levelIndex + 7) % 6);
    game.sprites.walls.Load(game.mediaDir, ("mur" + style + ".bmp").c_str(), 1, 0);
    game.sprites.wallShadows.Load(game.mediaDir, ("mur" + style + "c.bmp").c_str(), 1, 0);
    game.sprites.walls.frameWidth = game.sprites.walls.frameHeight = static_cast<float>(TilePixels * s);
    game.sprites.wallShadows.frameWidth = game.sprites.wallShadows.frameHeight = static_cast<float>(TilePixels * s);

    // A key still held from the previous screen must not walk the player.
    game.input.clearKeys();

    putLevelStart(level, play);
    // One random look per cell, in column order, whatever the cell holds.
    for (int col = 0; col < 16; ++col) {
        for (int row = 0; row < 16; ++row) play.wallVariant[col][row] = (nextRandom() % 4) * 16;
    }

    play.scorePopups.clear();
    // A handful of pop-ups are ever alive at once; keep room so eating a fruit
    // never has to allocate.
    play.scorePopups.reserve(16);

    // Half a tile up and left of the exit, so the smoke covers the tile.
    startExitSmoke(tileScreenX(level.slots[1].col) - 8 * s, tileScreenY(level.slots[1].row) - 8 * s);
}
