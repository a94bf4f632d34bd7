#pragma once

// Loads everything the game keeps for the whole run, behind the loading
// picture, then asks "Enable Sound?" (unless the session starts straight in a
// level, which plays with sound).
void loadAssets();
