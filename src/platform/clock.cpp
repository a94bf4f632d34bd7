#include "platform/clock.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

unsigned clockTicks() { return SDL_GetTicks(); }

#ifdef __EMSCRIPTEN__
// In a browser the page runs only while the game waits: the wait gives the
// page its turn (drawing, input, sound), and the game goes on after it.
void clockSleep(unsigned ms) { emscripten_sleep(ms); }
void clockYield() { emscripten_sleep(0); }
#else
void clockSleep(unsigned ms) { SDL_Delay(ms); }
void clockYield() {}
#endif
