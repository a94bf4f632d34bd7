#include "frontend/menu_drawing.h"

#include "core/game_context.h"
#include "core/screen_layout.h"

void drawTitlePicture() {
    game.sprites.title.x = 0;
    game.sprites.title.y = 0;
    game.sprites.title.Blit();
}

void drawMenuEntries(const char* const entries[], int count, int firstY, int step, int activationBase) {
    BitmapFont& font = game.fonts.big;
    sprite& cursor = game.sprites.player;
    int y = firstY;
    for (int i = 0; i < count; ++i) {
        font.y = static_cast<float>(y);
        font.DrawText(entries[i], 1, 0, 0);
        if (game.menuChoice == i) {
            cursor.x = static_cast<float>(scaled(20));
            cursor.y = static_cast<float>(y + scaled(2));
            cursor.ChooseBlit(0);
        }
        if (font.HitTest(game.input.clickX, game.input.clickY) == 1) game.menuChoice = i + activationBase;
        y += step;
    }
}
