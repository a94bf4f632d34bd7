// The still part of the play screen: the status panel, the level picture, the
// walls with their shadows and the fruits, kept composed between frames.
#include <algorithm>
#include <cstdio>

#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/play_screen.h"
#include "game/screen_layout.h"
#include "platform/offscreen_layer.h"

namespace {
// The panel's place depends on the screen's layout.
void placeHudPanel() {
    const int s = game.scale;
    sprite& panel = game.sprites.hudPanel;
    switch (screenLayout()) {
        case ScreenLayout::Handheld: panel.x = static_cast<float>(240 * s); panel.y = 0; break;
        case ScreenLayout::Wide: panel.x = 0; panel.y = 0; break;
        case ScreenLayout::Other: panel.x = 0; panel.y = static_cast<float>(240 * s); break;
    }
}
}  // namespace

void drawHudPanel() {
    placeHudPanel();
    game.sprites.hudPanel.Blit();
}

void drawHudPanelBesideMaze() {
    if (screenLayout() != ScreenLayout::Wide) {
        drawHudPanel();
        return;
    }
    const int s = game.scale;
    sprite& panel = game.sprites.hudPanel;
    panel.x = static_cast<float>(240 * s);
    panel.y = 0;
    panel.BlitPart(240 * s, 0, game.screenWidth - 240 * s, game.screenHeight);
}

namespace {

// The panel, the level picture, the walls, their shadows and the fruits change
// only with the level or when a fruit is eaten, yet they are most of what a
// play frame draws. They are composed into a layer of the screen's own
// format and copied to the screen in one go each frame. The screen ends up
// the same as when each frame draws them in the usual column-by-column order:
// every wall and shadow drawn after a tile in that order lies right of it or
// below it, so none reaches a fruit's tile, and a fruit blends onto the same
// pixels whether the walls after it are drawn yet or not. An eaten fruit's
// tile is put back from a second layer that holds everything but the fruits.
struct MazeCache {
    bool enabled = true;
    OffscreenLayer still;       // panel, level picture, walls, shadows
    OffscreenLayer withFruits;  // the same with the fruits
    bool usable = false;
    // What the layers were composed from; the screen and the pictures by
    // their address alone.
    const void* screen = nullptr;
    unsigned loadCount = 0;
    int scale = 0, width = 0, height = 0, boardX = 0, boardY = 0;
    const void* pictures[5] = {};
    float frameSizes[5][2] = {};
    int wallCode[18][18] = {};
    int wallLook[18][18] = {};
    int fruitCode[18][18] = {};
    // The screen areas the composition decides completely: the panel and the
    // level picture, both opaque.
    ScreenRect areas[2] = {};
};

MazeCache mazeCache;

void drawWall(int code, int variant, int x, int y) {
    const int s = game.scale;
    sprite& walls = game.sprites.walls;
    sprite& shadows = game.sprites.wallShadows;
    // Wall 16 uses the first shape of the sheet.
    const int shape = code == 16 ? 0 : code;
    shadows.x = static_cast<float>(x + 2 * s);
    shadows.y = static_cast<float>(y + 2 * s);
    shadows.Alpha(192);
    shadows.ChooseBlit(shape);
    walls.x = static_cast<float>(x);
    walls.y = static_cast<float>(y);
    walls.ChooseBlit(shape + variant);
}

void drawFruit(int code, int x, int y) {
    sprite& fruits = game.sprites.fruits;
    fruits.x = static_cast<float>(x);
    fruits.y = static_cast<float>(y);
    fruits.ChooseBlit(fruitKind(code));
}

void drawLevelPicture() {
    sprite& background = game.sprites.background;
    background.x = static_cast<float>(game.boardX);
    background.y = static_cast<float>(game.boardY);
    background.Blit();
}

// Everything in the drawing order, nothing kept.
void drawMazeSceneDirectly() {
    const PlayState& play = game.play;
    drawHudPanel();
    drawLevelPicture();
    for (int col = 1; col <= 15; ++col) {
        for (int row = 1; row <= 15; ++row) {
            const int code = play.maze[col][row];
            if (isWall(code)) drawWall(code, play.wallVariant[col][row], tileScreenX(col), tileScreenY(row));
            else if (isFruit(code)) drawFruit(code, tileScreenX(col), tileScreenY(row));
        }
    }
}

sprite* const* cachedSprites() {
    static sprite* const list[5] = {&game.sprites.hudPanel, &game.sprites.background, &game.sprites.walls,
                                    &game.sprites.wallShadows, &game.sprites.fruits};
    return list;
}

// Whether the still part (everything but the fruits) is as composed.
bool stillPartMatches() {
    const MazeCache& cache = mazeCache;
    if (!cache.withFruits.made() || cache.screen != game.video.screen || cache.loadCount != spriteLoadCount ||
        cache.scale != game.scale || cache.width != game.screenWidth || cache.height != game.screenHeight ||
        cache.boardX != game.boardX || cache.boardY != game.boardY)
        return false;
    sprite* const* list = cachedSprites();
    for (int i = 0; i < 5; ++i) {
        if (cache.pictures[i] != list[i]->surface || cache.frameSizes[i][0] != list[i]->frameWidth ||
            cache.frameSizes[i][1] != list[i]->frameHeight)
            return false;
    }
    const PlayState& play = game.play;
    for (int col = 1; col <= 15; ++col) {
        for (int row = 1; row <= 15; ++row) {
            const int code = play.maze[col][row];
            const int wall = isWall(code) ? code : 0;
            if (cache.wallCode[col][row] != wall) return false;
            if (wall && cache.wallLook[col][row] != play.wallVariant[col][row]) return false;
        }
    }
    return true;
}

ScreenRect makeRect(int x, int y, int w, int h) { return ScreenRect{x, y, std::max(0, w), std::max(0, h)}; }

bool inside(const ScreenRect& r, const ScreenRect& area) {
    return r.empty() ||
           (r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h);
}

// Whether rectangle r lies within the union of areas a and b: the strips of r
// outside a must each lie within b.
bool covered(const ScreenRect& r, const ScreenRect& a, const ScreenRect& b) {
    if (inside(r, a) || inside(r, b)) return true;
    const int left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
    const int aLeft = std::clamp<int>(a.x, left, right), aRight = std::clamp<int>(a.x + a.w, left, right);
    const int aTop = std::clamp<int>(a.y, top, bottom), aBottom = std::clamp<int>(a.y + a.h, top, bottom);
    if (aLeft >= aRight || aTop >= aBottom) return false;
    return inside(makeRect(left, top, right - left, aTop - top), b) &&
           inside(makeRect(left, aBottom, right - left, bottom - aBottom), b) &&
           inside(makeRect(left, aTop, aLeft - left, aBottom - aTop), b) &&
           inside(makeRect(aRight, aTop, right - aRight, aBottom - aTop), b);
}

// Brings a tile of the fruit layer up to date: the still picture, then the
// fruit the maze now holds there, if any.
void redrawFruitTile(int col, int row) {
    MazeCache& cache = mazeCache;
    const int code = game.play.maze[col][row];
    const int tile = TilePixels * game.scale;
    cache.still.copyTo(onScreen(tileScreenX(col), tileScreenY(row), tile, tile), cache.withFruits);
    if (isFruit(code)) {
        DrawingInto into(cache.withFruits);
        drawFruit(code, tileScreenX(col), tileScreenY(row));
    }
    cache.fruitCode[col][row] = isFruit(code) ? code : 0;
}

// Composes the maze, if the panel and the level picture between them cover
// every tile and every shadow; otherwise a shadow would be drawn over whatever
// the screen held before, which no copy can repeat.
void composeMazeCache() {
    MazeCache& cache = mazeCache;
    const PlayState& play = game.play;
    const int s = game.scale;

    cache.usable = false;
    cache.screen = game.video.screen;
    cache.loadCount = spriteLoadCount;
    cache.scale = game.scale;
    cache.width = game.screenWidth;
    cache.height = game.screenHeight;
    cache.boardX = game.boardX;
    cache.boardY = game.boardY;
    sprite* const* list = cachedSprites();
    for (int i = 0; i < 5; ++i) {
        cache.pictures[i] = list[i]->surface;
        cache.frameSizes[i][0] = list[i]->frameWidth;
        cache.frameSizes[i][1] = list[i]->frameHeight;
    }
    for (int col = 0; col < 18; ++col) {
        for (int row = 0; row < 18; ++row) {
            const int code = play.maze[col][row];
            const bool inMaze = isMazeTile(col, row);
            cache.wallCode[col][row] = inMaze && isWall(code) ? code : 0;
            cache.wallLook[col][row] = play.wallVariant[col][row];
            cache.fruitCode[col][row] = 0;
        }
    }

    const sprite& panel = game.sprites.hudPanel;
    const sprite& background = game.sprites.background;
    if (!game.video.screen || !drawsOpaque(panel) || !drawsOpaque(background)) return;
    placeHudPanel();
    cache.areas[0] = pictureOnScreen(panel, static_cast<int>(panel.x), static_cast<int>(panel.y));
    cache.areas[1] = pictureOnScreen(background, game.boardX, game.boardY);
    const int tile = TilePixels * s;
    for (int col = 1; col <= 15; ++col) {
        for (int row = 1; row <= 15; ++row) {
            const ScreenRect place = onScreen(tileScreenX(col), tileScreenY(row), tile, tile);
            const ScreenRect shadow = onScreen(tileScreenX(col) + 2 * s, tileScreenY(row) + 2 * s, tile, tile);
            if (!covered(place, cache.areas[0], cache.areas[1])) return;
            if (cache.wallCode[col][row] && !covered(shadow, cache.areas[0], cache.areas[1])) return;
        }
    }

    if (!cache.still.fitScreen() || !cache.withFruits.fitScreen()) return;

    {
        // The same drawing as ever, aimed at the cache instead of the screen.
        DrawingInto into(cache.still);
        drawHudPanel();
        drawLevelPicture();
        for (int col = 1; col <= 15; ++col) {
            for (int row = 1; row <= 15; ++row) {
                if (cache.wallCode[col][row])
                    drawWall(cache.wallCode[col][row], cache.wallLook[col][row], tileScreenX(col), tileScreenY(row));
            }
        }
    }
    for (const ScreenRect& area : cache.areas) cache.still.copyTo(area, cache.withFruits);
    for (int col = 1; col <= 15; ++col) {
        for (int row = 1; row <= 15; ++row) {
            if (isFruit(play.maze[col][row])) redrawFruitTile(col, row);
        }
    }
    cache.usable = true;
}

}  // namespace

void setMazeCaching(bool enabled) {
    mazeCache.still.release();
    mazeCache.withFruits.release();
    mazeCache = MazeCache{};
    mazeCache.enabled = enabled;
}

void drawMazeScene() {
    if (!mazeCache.enabled || !game.video.screen) {
        drawMazeSceneDirectly();
        return;
    }
    if (!stillPartMatches()) composeMazeCache();
    if (!mazeCache.usable) {
        drawMazeSceneDirectly();
        return;
    }
    const PlayState& play = game.play;
    for (int col = 1; col <= 15; ++col) {
        for (int row = 1; row <= 15; ++row) {
            const int code = play.maze[col][row];
            if (mazeCache.fruitCode[col][row] != (isFruit(code) ? code : 0)) redrawFruitTile(col, row);
        }
    }
    // The pictures are left where the drawing itself would leave them.
    placeHudPanel();
    game.sprites.background.x = static_cast<float>(game.boardX);
    game.sprites.background.y = static_cast<float>(game.boardY);
    for (const ScreenRect& area : mazeCache.areas) {
        if (!mazeCache.withFruits.copyToScreen(area)) std::fputs("Blit error: sprite::Blit()\n", stderr);
    }
}
