// Drawing the play screen. Everything that moves or changes is redrawn every
// frame; the maze's walls stay composed between frames (game/maze_cache.cpp).
#include "game/play_screen.h"

#include <vector>

#include "game/enemies.h"
#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/player.h"
#include "game/screen_layout.h"
#include "game/shared_helpers.h"

void drawPlayer() {
    const Player& player = game.play.player;
    // A blinking figure shows in one frame of four, by the count this frame ends with.
    if (player.blink > 0 && blinkAfterThisFrame() % 4 != 1) return;
    sprite& figure = game.sprites.player;
    // The figure stands at its tile's corner plus its offset, the pixels it has walked towards the
    // next tile.
    figure.x = static_cast<float>(tileScreenX(player.col) + player.offsetX);
    figure.y = static_cast<float>(tileScreenY(player.row) + player.offsetY);
    // Each picture of the sheet lasts four counts of the animation counter: counter 13 shows
    // picture 3.
    figure.ChooseBlit(player.animCounter / 4);
}

void drawEnemies() {
    for (int i = 0; i < EnemySlots; ++i) {
        const int kind = enemyKind(i);
        // Slots of kind zero or less are not drawn; kind 1 uses the first enemy look, so kind k
        // uses look k-1.
        if (kind <= 0) continue;
        const Enemy& enemy = game.play.enemies[i];
        sprite& look = game.sprites.enemies[kind - 1];
        look.x = static_cast<float>(tileScreenX(enemy.col)) + enemy.offsetX;
        look.y = static_cast<float>(tileScreenY(enemy.row)) + enemy.offsetY;
        look.ChooseBlit(enemy.animCounter / 4);
    }
}

void drawHud() {
    const PlayState& play = game.play;
    const int s = game.scale;

    // The quit question's "X" (see onQuitButton).
    BitmapFont& button = game.fonts.text;
    button.variant = 0;
    button.y = 0;
    button.DrawText("X", 2, 0, 0);

    BitmapFont& hud = game.fonts.hud;
    // Positions are given at scale 1 and multiplied here: at scale 2, (250, 20) lands at pixel
    // (500, 40).
    auto put = [&](int x, int y, const char* text) {
        hud.x = static_cast<float>(x * s);
        hud.y = static_cast<float>(y * s);
        hud.DrawText(text, 0, 0, 0);
    };
    // This layout puts the panel under the 240-pixel maze, so both labels share one line near the
    // bottom; the others stack them in a column at x 250, right of the maze.
    if (screenLayout() == ScreenLayout::Other) {
        put(10, 302, "score");
        put(60, 302, numberText(play.score));
        put(180, 302, "lives");
        put(220, 302, numberText(play.lives));
    } else {
        put(250, 20, "score");
        put(250, 40, numberText(play.score));
        put(250, 60, "lives");
        put(250, 80, numberText(play.lives));
    }
}

void drawScorePopups() {
    const std::vector<ScorePopup>& popups = game.play.scorePopups;
    BitmapFont& font = game.fonts.popup;
    // Walked from the last entry to the first, so the first entry is drawn last and lies on top
    // where popups overlap.
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        font.x = popup->x;
        font.y = popup->y;
        // The one font serves every popup, so each popup's own fade is set before its number is
        // drawn.
        font.Alpha(popup->alpha);
        font.DrawText(numberText(popup->value), 0, 0, 0);
    }
}
