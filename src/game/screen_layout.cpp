/*
 * Picks the play screen's layout: the handheld's own screen first, then the wide handheld, else
 * any other.
 */
#include "game/screen_layout.h"

#include "core/screen_layout.h"

ScreenLayout screenLayout() {
    if (isBaseScreen()) return ScreenLayout::Handheld;
    if (isWideHandheldScreen()) return ScreenLayout::Wide;
    return ScreenLayout::Other;
}
