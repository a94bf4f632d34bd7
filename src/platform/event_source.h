#pragma once
#include <SDL.h>

// Where the input poll takes its events from: SDL's queue while a person
// plays, a recording while a session is played back. Everything that reads
// input events goes through takeEvent, so that a recording holds every event
// the game acted on and a replay hands back exactly those.
using EventSource = bool (*)(SDL_Event& event);

// Takes the next event of this frame from the source in use
// (platformState().eventSource); false when there is none.
bool takeEvent(SDL_Event& event);

// SDL's own queue, where an exit signal (platform/exit_signals.h) comes
// first, as a quit event.
bool takeSdlEvent(SDL_Event& event);
