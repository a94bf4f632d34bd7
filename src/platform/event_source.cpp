#include "platform/event_source.h"

#include "platform/platform_state.h"

bool takeSdlEvent(SDL_Event& event) { return SDL_PollEvent(&event) != 0; }

bool takeEvent(SDL_Event& event) { return platformState().eventSource(event); }
