/*
 * Keeps each skill's enemy speed and chase tables and moves them to and from the play state:
 * applySkill copies one skill's pair of arrays into PlayState, and skillInForce finds which
 * skill's pair the play state holds.
 */
#include "game/skills.h"

#include <algorithm>

#include "game/game_context.h"

const char* const SkillNames[SkillCount] = {"easy", "medium", "hard"};

namespace {

// One skill's values by enemy kind, shaped like PlayState's enemySpeed and chaseChance.
struct SkillTable {
    float speed[EnemyKinds];
    int chase[EnemyKinds];
};

// By enemy kind 1..10. The slow kinds stay slow at every skill; the harder
// skills speed up the middle kinds and make every kind chase more often.
constexpr SkillTable skillTables[SkillCount] = {
    {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f}, {1, 1, 1, 4, 2, 3, 3, 4, 1, 3}},
    {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {1, 1, 2, 6, 2, 4, 5, 7, 1, 5}},
    {{0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f}, {1, 2, 3, 8, 3, 5, 7, 9, 2, 7}},
};

}  // namespace

// The name must match exactly, case included.
int skillIndex(const std::string& name) {
    for (int i = 0; i < SkillCount; ++i) {
        if (name == SkillNames[i]) return i;
    }
    return -1;
}

const char* skillName(int skill) { return skill >= 0 && skill < SkillCount ? SkillNames[skill] : "?"; }

// Both arrays must match one skill's table in full: one skill's speeds with another's chances give
// -1. PlayState's own starting values equal the "hard" row, so a fresh play state reports skill 2.
int skillInForce() {
    for (int skill = 0; skill < SkillCount; ++skill) {
        const SkillTable& table = skillTables[skill];
        if (std::equal(std::begin(table.speed), std::end(table.speed), game.play.enemySpeed) &&
            std::equal(std::begin(table.chase), std::end(table.chase), game.play.chaseChance))
            return skill;
    }
    return -1;
}

// An index outside 0..2 leaves the tables in force untouched.
void applySkill(int skill) {
    if (skill < 0 || skill >= SkillCount) return;
    std::copy(std::begin(skillTables[skill].speed), std::end(skillTables[skill].speed), game.play.enemySpeed);
    std::copy(std::begin(skillTables[skill].chase), std::end(skillTables[skill].chase), game.play.chaseChance);
}
