#include "platform/event_source.h"

EventSource eventSource = takeSdlEvent;

bool takeSdlEvent(SDL_Event& event) { return SDL_PollEvent(&event) != 0; }

bool takeEvent(SDL_Event& event) { return eventSource(event); }
