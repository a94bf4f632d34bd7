#pragma once
// SDL events queued as if a player had pressed them, for the tests, the
// benchmarks and the frame-cost driver. One event per poll.
#include <SDL.h>

namespace injected {

void pushKeyDown(SDLKey sym);
void pushKeyUp(SDLKey sym);
void pushButtonDown(int button);
void pushButtonUp(int button);
void pushMouseDown(int x, int y);
void pushMouseUp(int x, int y);
void pushQuit();
// Drops every pending event.
void drainEvents();

}  // namespace injected
