#pragma once

// Puts the enemy speeds and chase chances of a skill in force: 0 "easy",
// 1 "medium", 2 "hard".
void applySkill(int skill);
