// The start-level choice: level 1, and every tenth level up to the fiftieth
// once the player has completed it.
#include <algorithm>

#include "frontend/menu.h"
#include "frontend/start_level_menu.h"
#include "game/game_context.h"
#include "game/screen_layout.h"
#include "game/start_levels.h"

namespace {

const char* const* startEntries() {
    static const char* entries[std::size(StartLevels)];
    for (size_t i = 0; i < std::size(StartLevels); ++i) entries[i] = StartLevels[i].label;
    return entries;
}

// The count comes from the continue file; whatever a damaged file says, the
// menu offers only the six start levels there are.
int unlockedStarts() { return std::clamp(game.play.unlockedStarts, 0, UnlockableStartLevels); }

struct StartLevelLayout {
    int headingY;
    int firstEntryY;
    int entryStep;
};

// The handheld screens are too short for the roomy layout. On 240 lines (times
// the scale) the title picture's logo sits between the heading and the six
// entries: the heading keeps just off the top edge and the entries stand a
// little closer, so that the logo has room and the last entry ends well above
// the bottom. On 272 lines the heading sits at 64 real pixels whatever the
// scale, with the entries from 18 (times the scale) below it, where the
// scaled heading ends.
StartLevelLayout startLevelLayout() {
    if (hasBaseHeight()) return {scaled(2), scaled(48), scaled(32)};
    if (hasWideHandheldHeight()) return {64, 64 + scaled(18), scaled(33)};
    return {scaled(80), scaled(105), scaled(33)};
}

}  // namespace

void startLevelMenuFrame() {
    drawTitlePicture();
    const StartLevelLayout layout = startLevelLayout();

    BitmapFont& heading = game.fonts.text;
    heading.variant = 1;
    heading.y = static_cast<float>(layout.headingY);
    heading.DrawText("choose start level", 1, 0, 0);
    heading.variant = 0;

    drawMenuEntries(startEntries(), unlockedStarts() + 1, layout.firstEntryY, layout.entryStep, ChosenStartLevel);
    flip();

    if (backToTitleMenuOnEscape()) return;
    readMenuKeys(unlockedStarts(), ChosenStartLevel);

    // The choice stays in menuChoice: the new game reads its start level there.
    if (game.menuChoice < ChosenStartLevel || game.menuChoice > ChosenStartLevel + UnlockableStartLevels) return;
    game.state = "init_game";
    game.subState = "";
    game.input.clearClick();
    game.input.clearKeys();
}
