// Start-up's own frames: "Enable Sound?" is asked before the main loop runs,
// so the question keeps its frames counted and paced here.
#include "core/sound_question_loop.h"

#include "frontend/sound_question.h"
#include "game/game_context.h"
#include "game/menu_choice.h"
#include "platform/frame_timer.h"
#include "platform/volume_control.h"
#include "replay/session.h"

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
