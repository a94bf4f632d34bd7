#pragma once

// Loads everything the game keeps for the whole run, behind the loading
// picture, then asks "Enable Sound?" (unless the session starts straight in a
// level, which plays with sound).
void loadAssets();
// Asks "Enable Sound?" until answered, one pass a frame, each frame counted
// by the session and paced by the frame timer.
void askSoundQuestion();
