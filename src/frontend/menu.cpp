#include "frontend/menu.h"

#include "frontend/menu_keys.h"
#include "game/game_context.h"
#include "game/screen_layout.h"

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

bool backToTitleMenuOnEscape() {
    InputState& input = game.input;
    if (input.key(CODE_ESCAPE) != 1) return false;
    input.lock();
    game.state = "intro";
    game.subState = "intro";
    game.menuChoice = 0;
    input.clearClick();
    input.clearKeys();
    return true;
}

void readMenuKeys(int lastEntry, int activationStep) {
    InputState& input = game.input;
    if (input.key(CODE_DOWN) == 1 && game.menuChoice < lastEntry) {
        input.lock();
        game.menuChoice += 1;
    }
    if (input.key(CODE_UP) == 1 && game.menuChoice > 0) {
        input.lock();
        game.menuChoice -= 1;
    }
    if (confirmHeld()) {
        input.lock();
        game.menuChoice += activationStep;
    }
}
