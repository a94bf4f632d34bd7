#pragma once

// Asks "Enable Sound?" until answered, one pass a frame, each frame counted
// by the session and paced by the frame timer.
void askSoundQuestion();
