#include "instrumentation/assets_loaded.h"

#include "core/asset_loading.h"
#include "game/game_context.h"
#include "instrumentation/injected_events.h"

namespace instrumentation {

void loadAssetsAnsweringYes() {
    injected::drainEvents();
    injected::pushKeyDown(SDLK_RETURN);
    loadAssets();
    injected::pushKeyUp(SDLK_RETURN);
    game.input.poll();
    injected::drainEvents();
    game.input.clearKeys();
}

}  // namespace instrumentation
