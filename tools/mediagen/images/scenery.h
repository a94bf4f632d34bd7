#pragma once
// Grove scenery shared by the maze floors and the full-screen pictures.
#include <cairo.h>

#include "images/image_types.h"
#include "images/noise.h"

// Maze floor theme 1..7 at 240 x 240 (times scale).
Image mazeFloor(int theme, int scale);

// Painting helpers, in the canvas's user units.
void paintSkyAndHills(cairo_t* cr, double w, double h, double horizon, uint32_t seed, bool dusk);
void paintTree(cairo_t* cr, double x, double groundY, double height, Rgba leaves, uint32_t seed);
void paintFlower(cairo_t* cr, double x, double y, double r, Rgba petals, Rgba centre);
void paintGrassTufts(cairo_t* cr, double w, double y0, double y1, int count, Rgba colour, uint32_t seed);
void paintFireflies(cairo_t* cr, double w, double h, int count, uint32_t seed);
void paintLeaf(cairo_t* cr, double x, double y, double size, double angle, Rgba colour);
