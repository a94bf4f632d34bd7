#pragma once
#include <string>

void moveEnemies();
// A new direction for enemy i of kind index k ("none" when it is walled in).
std::string chooseDirection(int i, int k);
void stepEnemy(int i, int k, const std::string& direction);
const char* opposite(const std::string& direction);
void checkHits();
// Kind of enemy slot i in the current level, 0 for an empty slot.
int enemyKind(int i);
// Starts the appearing sparkle at every enemy of the level.
void enemyAppearStep();
