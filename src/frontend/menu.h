#pragma once
// Pieces every menu and page is built from: the backdrop, the column of
// entries with its cursor, and the keys that move through it.

// The title picture fills the screen behind the menus and the rules page.
void drawTitlePicture();

// A column of entries in the big font, centred across the screen, the first at
// firstY and each next step lower. The player figure points at the highlighted
// entry; a press on an entry's text chooses it (its index + activationBase:
// ChosenEntry, or ChosenStartLevel, see game/menu_choice.h).
void drawMenuEntries(const char* const entries[], int count, int firstY, int step, int activationBase);

// Down and up move the highlight between entry 0 and lastEntry; a confirming
// key chooses the highlighted entry by adding activationStep. Each accepted
// key locks the input, so one press acts once.
void readMenuKeys(int lastEntry, int activationStep);

// Escape on the skill and start-level menus: straight back to the title menu,
// "New game" highlighted, its picture and music as they are. True when taken.
bool backToTitleMenuOnEscape();
