#pragma once

// Hands back everything SDL gave the game, in an order that never calls the
// mixer once it is closed: every channel and the music stopped, every sound
// freed, the audio device closed, the back buffers freed, then SDL_Quit.
// Does nothing the second time, or when SDL was never started.
void closePlatform();
