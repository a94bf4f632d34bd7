#pragma once
// The pixel-art sheets at scale 1 (16-pixel tiles); the generator enlarges
// them by whole pixels for the bigger scales. The effect sheets are drawn at
// the target scale directly.
#include <vector>

#include "images/image_types.h"

// Frames side by side in one row.
Image framesInRow(const std::vector<Image>& frames);

// Player: 16 frames, 4 each walking right, left, down, up.
Image playerSheet();
// The player materialising: 33 frames of 24 x 24 (times scale).
Image playerAppearSheet(int scale);
// Enemy kinds 1..10, each in the player's frame layout.
Image enemySheet(int kind);
// 16 fruit kinds, cheapest first.
Image fruitSheet();
// Exit: 50 frames of 24 x 24 (times scale); 1..5 open it, 6..49 loop.
Image exitSheet(int scale);
// Smoke puffs: 4 frames of 10 x 10; sparkles: 4 frames of 2 x 2, brightest first.
Image smokeSheet(int scale);
Image sparkleSheet(int scale);
// The particle of the play effects: small, opaque, faded by surface alpha.
IndexedImage particleImage(int scale);
