// The skill choice (game/skills.h says what a skill changes).
#include "frontend/menu.h"
#include "frontend/skill_menu.h"
#include "game/game_context.h"
#include "game/menu_choice.h"
#include "game/screen_layout.h"
#include "game/skills.h"

void skillMenuFrame() {
    drawTitlePicture();

    BitmapFont& heading = game.fonts.text;
    heading.variant = 1;
    heading.y = static_cast<float>(scaled(90));
    heading.DrawText("choose your skill level", 1, 0, 0);
    heading.variant = 0;

    drawMenuEntries(SkillNames, SkillCount, scaled(115), scaled(33), ChosenEntry);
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
