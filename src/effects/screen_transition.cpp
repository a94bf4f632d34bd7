#include "effects/screen_transition.h"

#include "game/game_context.h"

void startScreenTransition(void (*drawNewPage)(), int transition) {
    screen_screen2(0);
    drawNewPage();
    screen_screen2(1);
    screen2_screen(0);
    game.fader.Start(transition, game.fps);
}
