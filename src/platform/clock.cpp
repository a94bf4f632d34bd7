#include "platform/clock.h"

#include <SDL.h>

unsigned clockTicks() { return SDL_GetTicks(); }

void clockSleep(unsigned ms) { SDL_Delay(ms); }
