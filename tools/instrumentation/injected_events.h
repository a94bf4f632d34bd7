#pragma once
// SDL events queued as if a player had pressed them, for the tests, the
// benchmarks and the frame-cost driver. One event per poll.
#include <SDL.h>

namespace injected {

void pushKeyDown(SDLKey sym, SDLMod mod = KMOD_NONE);
void pushKeyUp(SDLKey sym, SDLMod mod = KMOD_NONE);
void pushButtonDown(int button);
void pushButtonUp(int button);
void pushMouseDown(int x, int y);
void pushMouseUp(int x, int y);
void pushQuit();
// A desktop pad's cross (SDL_HAT_UP, SDL_HAT_RIGHT ... or SDL_HAT_CENTERED)
// and its sticks (axis 0 across, 1 up and down; -32768 to 32767).
void pushHat(int hat, int value);
void pushAxis(int axis, int value);
// The window gaining or losing something: SDL_APPINPUTFOCUS (the keyboard),
// SDL_APPACTIVE (shown, or minimised when lost), SDL_APPMOUSEFOCUS.
void pushActive(bool gain, int state);
// Drops every pending event.
void drainEvents();

}  // namespace injected
