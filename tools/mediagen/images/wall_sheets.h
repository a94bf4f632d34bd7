#pragma once
// Maze walls: six styles of 16 x 16 pieces, one per neighbour mask (1 above,
// 2 right, 4 below, 8 left), four looks each; and their soft shadows.
#include "images/image_types.h"

constexpr int kWallStyles = 6;

// 16 columns (masks) x 4 rows (looks), at scale 1.
IndexedImage wallSheet(int style);
// 16 masks in one row, at scale 1.
IndexedImage wallShadowSheet(int style);
// Whether pixel (x, y) of the piece for a mask is wall; coordinates outside
// the tile answer for the continuing neighbour.
bool wallCovers(int mask, int x, int y);
