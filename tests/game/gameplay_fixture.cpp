/*
 * Gameplay fixture: builds test levels from small character pictures or level-file text, gives
 * every sprite and font a blank surface, and lets GameplayTest drive the play step headlessly.
 * startGame must come first, since it opens the headless screen whose pixel format the blank
 * surfaces copy and writes the pictures and modules into a temporary media directory. installLevel
 * then stores a level and runs the level setup, and runFrames advances only the play step, polling
 * input before each frame.
 */
#include "gameplay_fixture.h"

#include <SDL.h>

#include "game/level_setup.h"
#include "game/play_sequence.h"
#include "support/fixture_files.h"

namespace gameplay_test {

using testing_support::silentModule;
using testing_support::writeFlatPicture;

// Picture characters map to 1-based tiles, since col = c + 1. '#' becomes wall 1, 'a' to 'p'
// become fruits 100 to 115, 'P' and 'X' fill slots 0 and 1, and 'A' to 'J' become enemy kinds 1 to
// 10 in slots 2 to 15 in reading order. Enemies past slot 15 and any other character are ignored,
// and only the first 15 rows and columns are read. For example, "Pa" gives slot 0 = {1, 1, 0} and
// tile [2][1] = 100.
LevelRecord levelFromPicture(const std::vector<std::string>& rows) {
    LevelRecord level;
    int nextEnemySlot = 2;
    for (int r = 0; r < 15 && r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 15 && c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            const int col = c + 1, row = r + 1;
            int& tile = level.tiles[col][row];
            if (ch == '#') tile = 1;
            else if (ch >= 'a' && ch <= 'p') tile = 100 + (ch - 'a');
            else if (ch == 'P') level.slots[0] = {col, row, 0};
            else if (ch == 'X') level.slots[1] = {col, row, 0};
            else if (ch >= 'A' && ch <= 'J' && nextEnemySlot < 16) level.slots[nextEnemySlot++] = {col, row, ch - 'A' + 1};
        }
    }
    return level;
}

void storeOnEveryLevel(const LevelRecord& level) {
    for (int index = 0; index < PlayableLevels; ++index) game.play.levelStore[index] = level;
}

// Each of the LevelCount levels is written as a "levelN" line, one "col row kind" line per slot,
// then 16 lines of 16 tiles, with the column as the outer index. Playable levels not supplied get
// the player at (1,1) and the exit at (15,15); levels past PlayableLevels stay default.
std::string levelFileText(const std::vector<LevelRecord>& levels) {
    std::string text = "grovetide-levels\n";
    for (int index = 0; index < PlayState::LevelCount; ++index) {
        LevelRecord level;
        if (index < static_cast<int>(levels.size())) {
            level = levels[index];
        } else if (index < PlayableLevels) {
            // Every playable level needs a player and an exit inside the maze.
            level.slots[0] = {1, 1, 0};
            level.slots[1] = {15, 15, 0};
        }
        text += "level" + std::to_string(index + 1) + "\n";
        for (const LevelSlot& slot : level.slots)
            text += std::to_string(slot.col) + " " + std::to_string(slot.row) + " " + std::to_string(slot.kind) + "\n";
        for (int col = 0; col < 16; ++col) {
            for (int row = 0; row < 16; ++row) text += std::to_string(level.tiles[col][row]) + " ";
            text += "\n";
        }
    }
    return text;
}

namespace {

// The new surface has the screen's depth and colour masks and is filled dark grey. The caller owns
// it.
SDL_Surface* blankSurface(int width, int height) {
    SDL_Surface* screen = game.video.screen;
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, screen->format->BitsPerPixel,
                                                screen->format->Rmask, screen->format->Gmask,
                                                screen->format->Bmask, screen->format->Amask);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 40, 40));
    return surface;
}

// Any earlier surface is freed first. All sizes are multiplied by the scale, and a frame of 0
// makes one frame of the whole image; for example, walls at scale 2 get a 512x128 image with 32x32
// frames.
void giveSurface(sprite& target, int width, int height, int frame) {
    const int s = game.scale;
    if (target.surface) SDL_FreeSurface(target.surface);
    target.surface = blankSurface(width * s, height * s);
    target.imageWidth = width * s;
    target.imageHeight = height * s;
    target.frameWidth = static_cast<float>((frame ? frame : width) * s);
    target.frameHeight = static_cast<float>((frame ? frame : height) * s);
}

}  // namespace

void installBlankSprites() {
    Sprites& s = game.sprites;
    giveSurface(s.background, 240, 240, 0);
    giveSurface(s.walls, 256, 64, 16);
    giveSurface(s.wallShadows, 256, 16, 16);
    giveSurface(s.fruits, 256, 16, 16);
    giveSurface(s.player, 64, 64, 16);
    giveSurface(s.playerAppear, 240, 96, 24);
    giveSurface(s.hudPanel, 80, 240, 0);
    giveSurface(s.exit, 240, 120, 24);
    for (sprite& enemy : s.enemies) giveSurface(enemy, 64, 64, 16);
    giveSurface(s.title, 320, 240, 0);
    giveSurface(s.particle, 4, 4, 0);
    giveSurface(s.particleDot, 8, 2, 2);
    giveSurface(s.smoke, 40, 10, 10);
    for (sprite& page : s.stats) giveSurface(page, 320, 240, 0);
    giveSurface(s.credits, 320, 240, 0);
    giveSurface(s.logo, 320, 240, 0);
    for (BitmapFont* font : {&game.fonts.hud, &game.fonts.popup, &game.fonts.big, &game.fonts.text, &game.fonts.digits})
        giveSurface(*font, 64, 32, 0);
}

Uint32 GameplayTest::backgroundColour(int number) {
    // Red is number * 30, green is 255 - number * 30 and blue is 0x40; for example, 1 gives
    // 0x1EE140. Numbers 1 to 7 stay within 0 to 255.
    return (static_cast<Uint32>(number * 30) << 16) | (static_cast<Uint32>(255 - number * 30) << 8) | 0x40;
}

void GameplayTest::startGame(int width, int height, int scale) {
    testing_support::startHeadless(width, height, scale);
    media = std::make_unique<testing_support::TempDir>();
    testing_support::useMediaDir(media->dir());
    for (int n = 1; n <= 7; ++n) {
        const Uint32 c = backgroundColour(n);
        writeFlatPicture(media->dir() + "back" + std::to_string(n) + ".jpg", 240 * scale, 240 * scale,
                         (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
    }
    for (int style = 0; style <= 5; ++style) {
        const Uint8 shade = static_cast<Uint8>(20 + style * 40);
        writeFlatPicture(media->dir() + "mur" + std::to_string(style) + ".bmp", 256 * scale, 64 * scale, shade, 0, 0);
        writeFlatPicture(media->dir() + "mur" + std::to_string(style) + "c.bmp", 256 * scale, 16 * scale, 0, shade, 0);
    }
    for (const char* name : {"fruit.mod", "fruits2.mod", "fruits4.mod", "fruits5.mod", "fruits6.mod"})
        media->write(name, silentModule());
    installBlankSprites();
    game.play.player.framesPerDirection = 4;
    // The game is left in live play with no sub-state, so a play step can run as soon as a level
    // is installed.
    game.state = "gra";
    game.subState = "";
}

void GameplayTest::installLevel(const LevelRecord& level, int index) {
    game.play.levelStore[index] = level;
    game.play.levelIndex = index;
    setupLevel();
    // The sub-state is cleared after setupLevel, so the next frame plays at once instead of
    // running the level's appearance phases.
    game.subState = "";
}

std::string GameplayTest::continueFileText() const {
    return testing_support::readWholeFile(media->dir() + "cont.tll");
}

// Only the play step runs here, not the main-loop state dispatch, so state changes take effect
// only when a test dispatches them.
void GameplayTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        game.input.poll();
        playFrame();
    }
}

}  // namespace gameplay_test
