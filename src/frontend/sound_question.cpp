#include "frontend/sound_question.h"

#include "frontend/yes_no_question.h"
#include "game/game_context.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"
#include "game/shared_helpers.h"
#include "platform/frame_timer.h"
#include "replay/session.h"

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

void askSoundQuestion() {
    game.menuChoice = AnswerYes;
    for (;;) {
        const bool answered = soundQuestionPass();
        sessionFrameEnded();
        if (answered) return;
        // A closed window is no answer, nor is the end of a replayed session:
        // stay silent and let the program end.
        if (game.input.quitRequest || sessionPlayedOut()) {
            setAudioLevels(0, 0);
            game.running = false;
            return;
        }
        // Without vertical sync the flip returns at once; keep the question at
        // the frame rate so it neither burns the processor nor makes the input
        // lock vanish in a blink.
        frameTimerWait();
    }
}
