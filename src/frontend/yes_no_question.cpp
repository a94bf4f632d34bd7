/*
 * Draws the two answers of a yes/no question and moves the highlight between them, turning a
 * confirming key into a chosen answer in game.menuChoice.
 */
#include "frontend/yes_no_question.h"

#include "frontend/menu_keys.h"
#include "game/game_context.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"

void drawAnswer(BitmapFont& font, const char* text, int x, bool highlighted, const char* underline) {
    font.x = static_cast<float>(x);
    font.y = static_cast<float>(scaled(130));
    font.DrawText(text, 0, 0, 0);
    if (highlighted) {
        font.y = static_cast<float>(scaled(137));
        font.DrawText(underline, 0, 0, 0);
        font.y = static_cast<float>(scaled(130));
    }
}

void readAnswerKeys() {
    InputState& input = game.input;
    if (input.key(CODE_RIGHT) == 1 && game.menuChoice <= AnswerYes) {
        input.lock();
        game.menuChoice += 1;
    }
    if (input.key(CODE_LEFT) == 1 && game.menuChoice > AnswerYes) {
        input.lock();
        game.menuChoice -= 1;
    }
    // Adding ChosenEntry leaves the highlighted answer in menuChoice, marked as chosen, for the
    // question's frame to act on.
    if (confirmHeld()) {
        input.lock();
        game.menuChoice += ChosenEntry;
    }
}
