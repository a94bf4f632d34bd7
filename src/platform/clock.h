#pragma once
// The system's millisecond clock and a sleep on it, for the frame timer and
// for seeding the random generator.

// Milliseconds since the program started SDL.
unsigned clockTicks();
// Gives the processor away for about ms milliseconds.
void clockSleep(unsigned ms);
// Lets whatever the program runs inside have its turn; nothing on a desktop.
void clockYield();
