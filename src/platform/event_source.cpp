/*
 * Turns a pending exit signal into a quit event ahead of SDL's queue, and routes takeEvent to the
 * source in use.
 */
#include "platform/event_source.h"

#include "platform/exit_signals.h"
#include "platform/platform_state.h"

bool takeSdlEvent(SDL_Event& event) {
    if (takeExitSignal()) {
        event = SDL_Event{};
        event.type = SDL_QUIT;
        return true;
    }
    return SDL_PollEvent(&event) != 0;
}

bool takeEvent(SDL_Event& event) { return platformState().eventSource(event); }
