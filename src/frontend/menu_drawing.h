#pragma once
// Pieces every menu and page is built from.

// The title picture fills the screen behind the menus and the rules page.
void drawTitlePicture();

// A column of entries in the big font, centred across the screen, the first at
// firstY and each next step lower. The player figure points at the highlighted
// entry; a press on an entry's text activates it (its index + activationBase).
void drawMenuEntries(const char* const entries[], int count, int firstY, int step, int activationBase);
