#pragma once
// The two questions the game asks, "Enable Sound?" and "Do you want quit?",
// share their answers' look and keys.
#include "platform/bitmap_font.h"

// Draws an answer left-aligned on the answers' line and, when highlighted,
// its underline of dashes a little lower, putting the font back on the line
// after. A press test that follows uses whichever of the two was drawn last.
void drawAnswer(BitmapFont& font, const char* text, int x, bool highlighted, const char* underline);

// Right moves from "Yes" (AnswerYes) to "No" (AnswerNo), left back; any
// confirming key chooses the highlighted answer (adds ChosenEntry, see
// game/menu_choice.h). Each accepted key locks the input.
void readAnswerKeys();
