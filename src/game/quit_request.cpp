#include "game/quit_request.h"

#include "game/game_context.h"
#include "game/menu_choice.h"

void notePauseRequest() {
    PlayState& play = game.play;
    if (game.input.pauseRequest && !play.quitQuestionOpen) play.pauseWanted = true;
}

bool onQuitButton(int x, int y) {
    // As BitmapFont::DrawText places "X" right-aligned, and as HitTest tests it.
    const BitmapFont& font = game.fonts.text;
    const int width = font.Advance('X');
    const float left = static_cast<float>(game.screenWidth - width);
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    return left < px && px < left + static_cast<float>(width) && 0.0f < py &&
           py < static_cast<float>(font.rowHeight);
}

void openQuitQuestionWhenAsked() {
    PlayState& play = game.play;
    InputState& input = game.input;
    if (play.quitQuestionOpen) return;
    // Start (505) is left out on purpose: it must not pause the game.
    if (!(onQuitButton(input.clickX, input.clickY) || input.key(CODE_L) || input.key(CODE_R) ||
          input.key(CODE_A) || input.key(CODE_B) || input.key(CODE_X) || input.key(CODE_Y) ||
          input.key(CODE_ESCAPE) || play.pauseWanted))
        return;
    input.lock();
    // Escape held on does not answer the question it opened.
    input.forgetKey(CODE_ESCAPE);
    game.menuChoice = AnswerYes;
    play.quitQuestionOpen = true;
    play.pauseWanted = false;
}
