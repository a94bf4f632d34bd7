#pragma once
// The three screen classes the layouts are drawn for, and the scale that every
// layout number is multiplied by.
#include "core/game_context.h"

// A layout number for scale 1 in screen pixels.
inline int scaled(int value) { return value * game.scale; }

// The handheld's own screen, at whatever scale the media were made for.
inline bool isBaseScreen() {
    return game.screenWidth == scaled(320) && game.screenHeight == scaled(240);
}

// The wide 480 x 272 handhelds; compared in real pixels, never scaled.
inline bool isWideHandheldScreen() {
    return game.screenWidth == 480 && game.screenHeight == 272;
}
