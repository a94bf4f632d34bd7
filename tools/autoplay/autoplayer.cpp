#include "autoplayer.h"

#include <SDL.h>

#include "game/game_context.h"
#include "instrumentation/injected_events.h"

namespace {

SDLKey keyFor(const std::string& direction) {
    if (direction == "left") return SDLK_LEFT;
    if (direction == "right") return SDLK_RIGHT;
    if (direction == "up") return SDLK_UP;
    return SDLK_DOWN;
}

}  // namespace

void Autoplayer::afterFrame() {
    if (game.state != "gra") return;
    const PlayState& play = game.play;

    // The last statistics page waits for a key: a tap ends it.
    if (pageKeyDown_) {
        injected::pushKeyUp(SDLK_RETURN);
        pageKeyDown_ = false;
        return;
    }
    if (game.subState == "przejscie level stat5") {
        injected::pushKeyDown(SDLK_RETURN);
        pageKeyDown_ = true;
        return;
    }
    if (!game.subState.empty() || play.quitQuestionOpen) return;

    // A direction is read only on a tile; the key goes up while walking, so
    // that the next tile's choice starts from no key held.
    if (heldKey_ != 0) {
        injected::pushKeyUp(static_cast<SDLKey>(heldKey_));
        heldKey_ = 0;
        return;
    }
    if (play.player.moveDir != "none") return;
    const std::string step = planner_.nextStep(play);
    if (step.empty()) return;
    const SDLKey key = keyFor(step);
    injected::pushKeyDown(key);
    heldKey_ = key;
}
