// The fade from whatever is on the display into the first picture of a game.
#include "effects/screen_transition.h"
#include "frontend/starters.h"
#include "game/game_context.h"
#include "game/play_screen.h"
#include "game/play_sequence.h"

void startGameTransition() {
    game.state = "gra";
    clearEarlierGameEffects();
    // Only the maze fades in: the score, the lives and the "X" appear with the
    // enemies' first frame.
    startScreenTransition(game.fader, 1, game.fps, drawMazeScene);
    // The appear phases count from 0 whatever a continued game's timer held;
    // that count belongs to the exit animation, which simply starts its cycle again.
    game.play.phaseTimer = 0;
    game.subState = "przejscie obrazek";
}
