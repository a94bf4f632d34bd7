#include "game/screen_layout.h"

#include "core/game_context.h"

ScreenLayout screenLayout() {
    const int s = game.scale;
    if (game.screenWidth == 320 * s && game.screenHeight == 240 * s) return ScreenLayout::Handheld;
    // The wide console's size is compared unscaled.
    if (game.screenWidth == 480 && game.screenHeight == 272) return ScreenLayout::Wide;
    return ScreenLayout::Other;
}
