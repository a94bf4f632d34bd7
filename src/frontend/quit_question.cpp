// "Do you want quit?" over the paused play screen.
#include <algorithm>

#include "frontend/starters.h"
#include "frontend/yes_no_question.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"

namespace {

const char* const Question = "Do you want quit?";

// Centred across the screen, unless that runs onto the status panel right of
// the 240-wide maze (the handheld layouts): there it ends a little short of it.
int questionX(BitmapFont& font) {
    const int width = font.TextWidth(Question);
    const int centred = (game.screenWidth - width) / 2;
    if (screenLayout() == ScreenLayout::Other) return centred;
    return std::min(centred, scaled(236) - width);
}

}  // namespace

void quitQuestionFrame() {
    BitmapFont& font = game.fonts.text;
    const InputState& input = game.input;

    font.variant = 0;
    font.x = static_cast<float>(questionX(font));
    font.y = static_cast<float>(scaled(100));
    font.DrawText(Question, 0, 0, 0);

    readAnswerKeys();
    // Escape backs out of the question, as "No" does.
    if (game.input.key(CODE_ESCAPE) == 1) {
        game.input.lock();
        game.input.forgetKey(CODE_ESCAPE);  // nor, held on, open it again
        game.menuChoice = chosen(AnswerNo);
    }

    const int yesX = isBaseScreen() ? scaled(110) : scaled(70);
    const int noX = isBaseScreen() ? scaled(180) : scaled(150);

    drawAnswer(font, "Yes", yesX, game.menuChoice == AnswerYes, "-----");
    if (font.HitTest(input.clickX, input.clickY) == 1 || game.menuChoice == chosen(AnswerYes)) {
        // The game is kept for "Continue"; a write that fails has said so, and
        // the player still gets the title menu that was asked for, told there.
        if (gameRecordHooks.abandoned) gameRecordHooks.abandoned();
        const bool saved = writeContinueFile();
        titleMenuEntry();
        if (!saved) showTitleNote(TitleNote::SaveNotWritten);
    }

    drawAnswer(font, "No", noX, game.menuChoice == AnswerNo, "---");
    if (font.HitTest(input.clickX, input.clickY) == 1 || game.menuChoice == chosen(AnswerNo)) game.play.quitQuestionOpen = false;

    font.variant = 0;
    flip();
}
