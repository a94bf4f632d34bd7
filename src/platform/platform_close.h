#pragma once

// Hands back everything SDL gave the game, in an order that never calls the
// mixer once it is closed: every channel and the music stopped, every sound
// freed, the audio device closed, the back buffers freed, then SDL_Quit.
// Does nothing the second time, or when SDL was never started.
void closePlatform();

// Ends the program at once with status, from wherever start-up finds it
// cannot go on: the platform is closed first, so that no audio thread of
// SDL's is left calling the mixer while exit() unloads the libraries (with
// sdl12-compat that crashes the ending process), whoever opened the
// platform and whatever exit handlers are registered.
[[noreturn]] void endProgram(int status);
