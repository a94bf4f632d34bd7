#pragma once
// The three skills. A skill decides only how fast the enemies walk and how
// keen they are to head for the player.
#include <string>

constexpr int SkillCount = 3;

// "easy", "medium", "hard", by index: what the skill menu shows, what
// --skill takes and what a recording's start line writes.
extern const char* const SkillNames[SkillCount];

// The index of a skill's name; -1 for anything else.
int skillIndex(const std::string& name);
// The name of a skill; "?" outside 0..2.
const char* skillName(int skill);

// Puts the enemy speeds and chase chances of a skill in force; nothing for a
// skill outside 0..2.
void applySkill(int skill);
// The skill whose enemy speeds and chase chances are in force (a continued
// game's, read from the save); -1 when none is.
int skillInForce();
