// The start-level choice: level 1, and every tenth level up to the fiftieth
// once the player has completed it.
#include <algorithm>

#include "core/game_context.h"
#include "core/screen_layout.h"
#include "core/state_handlers.h"
#include "frontend/menu.h"

namespace {

const char* const startEntries[] = {"1", "10", "20", "30", "40", "50"};
constexpr int MaxUnlocked = 5;

// The count comes from the continue file; whatever a damaged file says, the
// menu offers only the six start levels there are.
int unlockedStarts() { return std::clamp(game.play.unlockedStarts, 0, MaxUnlocked); }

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

    drawMenuEntries(startEntries, unlockedStarts() + 1, layout.firstEntryY, scaled(33), 100);
    flip();

    if (backToTitleMenuOnEscape()) return;
    readMenuKeys(unlockedStarts(), 100);

    // The choice stays in menuChoice: the new game reads its start level there.
    if (game.menuChoice < 100 || game.menuChoice > 100 + MaxUnlocked) return;
    game.state = "init_game";
    game.subState = "";
    game.input.clearClick();
    game.input.clearKeys();
}
