/*
 * Two small helpers: decimal text kept in one shared buffer, and a box overlap test.
 */
#include "game/shared_helpers.h"

#include <cstdio>

#include "game/game_context.h"

const char* numberText(int value) {
    std::snprintf(game.numberBuffer, sizeof game.numberBuffer, "%d", value);
    return game.numberBuffer;
}

bool boxesOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    // Edges count as touching: a box spanning 0..10 and one starting at 10 overlap.
    return x2 + w2 >= x1 && x2 <= x1 + w1 && y2 + h2 >= y1 && y2 <= y1 + h1;
}
