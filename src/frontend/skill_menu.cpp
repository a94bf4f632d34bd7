// The skill choice: it only decides how fast the enemies walk and how keen
// they are to head for the player.
#include <algorithm>

#include "core/state_handlers.h"
#include "frontend/menu.h"
#include "frontend/skill_choice.h"
#include "game/game_context.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"

namespace {

const char* const skillEntries[] = {"easy", "medium", "hard"};
constexpr int SkillCount = 3;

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

void skillMenuFrame() {
    drawTitlePicture();

    BitmapFont& heading = game.fonts.text;
    heading.variant = 1;
    heading.y = static_cast<float>(scaled(90));
    heading.DrawText("choose your skill level", 1, 0, 0);
    heading.variant = 0;

    drawMenuEntries(skillEntries, SkillCount, scaled(115), scaled(33), ChosenEntry);
    flip();

    if (backToTitleMenuOnEscape()) return;
    readMenuKeys(SkillCount - 1, ChosenEntry);

    const int skill = game.menuChoice - ChosenEntry;
    if (skill < 0 || skill >= SkillCount) return;
    game.state = "wybierz_level";
    game.subState = "";
    game.menuChoice = 0;
    game.input.clearClick();
    game.input.clearKeys();
    applySkill(skill);
}

void applySkill(int skill) {
    if (skill < 0 || skill >= SkillCount) return;
    std::copy(std::begin(skillTables[skill].speed), std::end(skillTables[skill].speed), game.play.enemySpeed);
    std::copy(std::begin(skillTables[skill].chase), std::end(skillTables[skill].chase), game.play.chaseChance);
}
