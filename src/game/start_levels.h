#pragma once
// The levels a new game may start from: level 1, and every tenth level up to
// the fiftieth once the player has completed it. The start-level menu offers
// them in this order, as far as the player has unlocked them.
#include <iterator>

#include "game/menu_choice.h"

struct StartLevel {
    const char* label;  // the menu's entry
    int levelIndex;     // where the new game begins
};

inline constexpr StartLevel StartLevels[] = {
    {"1", 0}, {"10", 9}, {"20", 19}, {"30", 29}, {"40", 39}, {"50", 49},
};
// Beyond level 1, which is always open.
constexpr int UnlockableStartLevels = 5;
static_assert(std::size(StartLevels) == UnlockableStartLevels + 1);

// The level index a new game begins at for the start-level menu's choice
// (ChosenStartLevel + entry); level 1 for anything else.
constexpr int startLevelIndexOfChoice(int menuChoice) {
    const int entry = menuChoice - ChosenStartLevel;
    if (entry < 0 || entry > UnlockableStartLevels) return 0;
    return StartLevels[entry].levelIndex;
}
