// "Do you want quit?" over the paused play screen.
#include "core/game_context.h"
#include "core/menu_keys.h"
#include "core/screen_layout.h"
#include "frontend/starters.h"
#include "game/continue_file.h"

namespace {

// Draws an answer on the answers' line and, when highlighted, its underline;
// the press test that follows uses whichever of the two was drawn last.
void drawAnswer(BitmapFont& font, const char* text, int x, bool highlighted, const char* marker) {
    font.x = static_cast<float>(x);
    font.y = static_cast<float>(scaled(130));
    font.DrawText(text, 0, 0, 0);
    if (highlighted) {
        font.y = static_cast<float>(scaled(137));
        font.DrawText(marker, 0, 0, 0);
        font.y = static_cast<float>(scaled(130));
    }
}

void readAnswerKeys() {
    InputState& input = game.input;
    if (input.key(CODE_RIGHT) == 1 && game.menuChoice <= 0) {
        input.lock();
        game.menuChoice += 1;
    }
    if (input.key(CODE_LEFT) == 1 && game.menuChoice > 0) {
        input.lock();
        game.menuChoice -= 1;
    }
    if (confirmHeld()) {
        input.lock();
        game.menuChoice += 10;
    }
}

}  // namespace

void quitQuestionFrame() {
    BitmapFont& font = game.fonts.text;
    const InputState& input = game.input;

    font.variant = 0;
    font.y = static_cast<float>(scaled(100));
    font.DrawText("Do you want quit?", 1, 0, 0);

    readAnswerKeys();

    const int yesX = isBaseScreen() ? scaled(110) : scaled(70);
    const int noX = isBaseScreen() ? scaled(180) : scaled(150);

    drawAnswer(font, "Yes", yesX, game.menuChoice == 0, "-----");
    if (font.HitTest(input.clickX, input.clickY) == 1 || game.menuChoice == 10) {
        // The game is kept for "Continue"; a write that fails has said so, and
        // the player still gets the title menu that was asked for.
        writeContinueFile();
        titleMenuEntry();
    }

    drawAnswer(font, "No", noX, game.menuChoice == 1, "---");
    if (font.HitTest(input.clickX, input.clickY) == 1 || game.menuChoice == 11) game.play.quitQuestionOpen = false;

    font.variant = 0;
    flip();
}
