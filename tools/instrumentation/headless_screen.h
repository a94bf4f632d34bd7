#pragma once
// The game's screen opened on whatever video driver SDL has (the dummy one in
// headless runs), with what every frame needs beside it: the frame timer at
// the game's rate and a fresh input state.

namespace instrumentation {

// Frees the back buffers of a screen opened before and forgets them: they
// belong to the old video mode, and a new mode makes its own.
void dropOldScreenBuffers();
// A screen of width x height (at game.scale) with its back buffers, the frame
// timer set to game.fps and started, the input state initialised, the game
// marked running, and the rules' events wired as start-up wires them.
void openHeadlessScreen(int width, int height);

}  // namespace instrumentation
