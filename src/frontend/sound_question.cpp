#include "frontend/sound_question.h"

#include "frontend/yes_no_question.h"
#include "game/game_context.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"
#include "platform/volume_control.h"

namespace {

struct AnswerColumns {
    int yesX;
    int noX;
};

// The answers sit under the question; the wide handheld has room to push them
// towards the middle of its screen.
AnswerColumns answerColumns() {
    if (isBaseScreen()) return {scaled(110), scaled(190)};
    if (isWideHandheldScreen()) return {scaled(190), scaled(270)};
    return {scaled(70), scaled(150)};
}

}  // namespace

bool soundQuestionPass() {
    InputState& input = game.input;
    BitmapFont& font = game.fonts.text;
    bool answered = false;

    input.poll();

    game.sprites.title.x = 0;
    game.sprites.title.y = 0;
    game.sprites.title.Blit();

    font.variant = 1;
    font.y = static_cast<float>(scaled(100));
    font.DrawText("Enable Sound?", 1, 0, 0);

    readAnswerKeys();

    const AnswerColumns columns = answerColumns();
    drawAnswer(font, "Yes", columns.yesX, game.menuChoice == AnswerYes, "-----");
    if (game.menuChoice == chosen(AnswerYes)) {
        setAudioLevels(128, 128);
        answered = true;
    }

    // A press answers only through "No": the box tested is the last text drawn,
    // the word itself or its underline while it is highlighted.
    drawAnswer(font, "No", columns.noX, game.menuChoice == AnswerNo, "---");
    if (font.HitTest(input.clickX, input.clickY) == 1 || game.menuChoice == chosen(AnswerNo)) {
        setAudioLevels(0, 0);
        answered = true;
    }

    font.variant = 0;
    flip();
    return answered;
}
