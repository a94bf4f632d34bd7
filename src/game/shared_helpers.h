#pragma once

// Decimal text of value in one shared buffer, valid until the next call.
const char* numberText(int value);
// Edge-inclusive overlap of two boxes.
bool boxesOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
