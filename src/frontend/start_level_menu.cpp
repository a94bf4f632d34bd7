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
};

// The handheld screens are too short for the roomy layout: the 240-line one
// puts the heading on the top edge, the 272-line one squeezes it in unscaled.
StartLevelLayout startLevelLayout() {
    if (hasBaseHeight()) return {0, scaled(45)};
    if (hasWideHandheldHeight()) return {64, 82};
    return {scaled(80), scaled(105)};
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

    drawMenuEntries(startEntries(), unlockedStarts() + 1, layout.firstEntryY, scaled(33), ChosenStartLevel);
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
