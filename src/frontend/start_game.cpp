// The fade from whatever is on the display into the first picture of a game.
#include "core/game_context.h"
#include "frontend/screen_transition.h"
#include "frontend/starters.h"
#include "game/play_screen.h"

namespace {

void drawLevelPicture() {
    drawMazeScene();
    drawHud();
}

}  // namespace

void startGameTransition() {
    game.state = "gra";
    startScreenTransition(drawLevelPicture, 1);
    game.subState = "przejscie obrazek";
}
