#include "instrumentation/headless_screen.h"

#include "frontend/play_event_handler.h"
#include "game/game_context.h"
#include "platform/frame_timer.h"
#include "platform/video.h"

namespace instrumentation {

void dropOldScreenBuffers() {
    if (!game.video.screen) return;
    freeBackBuffers();
    for (SDL_Surface*& buffer : game.video.screen2) buffer = nullptr;
}

void openHeadlessScreen(int width, int height) {
    dropOldScreenBuffers();
    videoInit("Grovetide", width, height);
    // The input state's key lock is measured in frames of this rate.
    frameTimerSet(1000 / game.fps);
    frameTimerStart();
    game.input.init();
    game.running = true;
    // As the program's start-up does: the sounds, pages and saves the rules
    // raise are carried out.
    wirePlayEvents();
}

}  // namespace instrumentation
