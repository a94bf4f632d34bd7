// Drawing the play screen. Everything that moves or changes is redrawn every
// frame; the maze's walls stay composed between frames (game/maze_cache.cpp).
#include "game/play_screen.h"

#include <vector>

#include "core/game_context.h"
#include "core/screen_layout.h"
#include "core/shared_helpers.h"
#include "game/enemies.h"
#include "game/maze_rules.h"

void drawPlayer() {
    PlayState& play = game.play;
    Player& player = play.player;
    if (player.blink > 0) {
        // The blinking is frozen while the game is paused.
        if (!play.quitQuestionOpen) player.blink -= 1;
        if (player.blink % 4 != 1) return;
    }
    sprite& figure = game.sprites.player;
    figure.x = static_cast<float>(tileScreenX(player.col) + player.offsetX);
    figure.y = static_cast<float>(tileScreenY(player.row) + player.offsetY);
    figure.ChooseBlit(player.animCounter / 4);
}

void drawEnemies() {
    for (int i = 0; i < EnemySlots; ++i) {
        const int kind = enemyKind(i);
        if (kind <= 0) continue;
        const Enemy& enemy = game.play.enemies[i];
        sprite& look = game.sprites.enemies[kind - 1];
        look.x = static_cast<float>(tileScreenX(enemy.col)) + enemy.offsetX;
        look.y = static_cast<float>(tileScreenY(enemy.row)) + enemy.offsetY;
        look.ChooseBlit(enemy.animCounter / 4);
    }
}

void drawHud() {
    PlayState& play = game.play;
    InputState& input = game.input;
    const int s = game.scale;

    BitmapFont& button = game.fonts.text;
    button.variant = 0;
    button.y = 0;
    button.DrawText("X", 2, 0, 0);
    // Start (505) is left out on purpose: it must not pause the game.
    if (!play.quitQuestionOpen &&
        (button.HitTest(input.clickX, input.clickY) || input.key(CODE_L) || input.key(CODE_R) ||
         input.key(CODE_A) || input.key(CODE_B) || input.key(CODE_X) || input.key(CODE_Y) ||
         input.key(CODE_ESCAPE) || play.pauseWanted)) {
        input.lock();
        // Escape held on does not answer the question it opened.
        input.forgetKey(CODE_ESCAPE);
        game.menuChoice = 0;
        play.quitQuestionOpen = true;
        play.pauseWanted = false;
    }

    BitmapFont& hud = game.fonts.hud;
    auto put = [&](int x, int y, const char* text) {
        hud.x = static_cast<float>(x * s);
        hud.y = static_cast<float>(y * s);
        hud.DrawText(text, 0, 0, 0);
    };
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
    std::vector<ScorePopup>& popups = game.play.scorePopups;
    BitmapFont& font = game.fonts.popup;
    const float drift = 0.5f * static_cast<float>(game.scale);
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        font.x = popup->x;
        font.y = popup->y;
        font.Alpha(popup->alpha);
        font.DrawText(numberText(popup->value), 0, 0, 0);
        popup->x += drift;
        popup->y += drift;
        popup->alpha -= 4;
    }
    std::erase_if(popups, [](const ScorePopup& popup) { return popup.alpha <= 3; });
}
