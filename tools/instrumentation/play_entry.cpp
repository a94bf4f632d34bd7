#include "instrumentation/play_entry.h"

#include "game/game_context.h"
#include "game/level_setup.h"
#include "instrumentation/injected_events.h"

namespace instrumentation {

void enterPlay(int levelIndex) {
    injected::drainEvents();
    game.state = "gra";
    game.subState = "";
    PlayState& play = game.play;
    play.levelIndex = levelIndex;
    play.lives = 9;
    play.score = 0;
    play.quitQuestionOpen = false;
    setupLevel();
    game.input.clearKeys();
    game.input.clearClick();
}

bool inPlayPhase() { return game.state == "gra" && game.subState.empty() && !game.play.quitQuestionOpen; }

}  // namespace instrumentation
