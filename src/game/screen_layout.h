#pragma once
// How the screens are laid out. Every layout number is written for scale 1 and
// multiplied by the scale; several screens keep a second layout for the wide
// 480 x 272 handheld and a third for any other screen size. game/ and
// frontend/ both ask here.
#include "game/game_context.h"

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

// The menus that only need to know whether their entries fit look at the
// height alone: the handheld's 240 lines, or 272, each times the scale.
inline bool hasBaseHeight() { return game.screenHeight == scaled(240); }
inline bool hasWideHandheldHeight() { return game.screenHeight == scaled(272); }

// The three screen shapes the play screen is laid out for: the handheld's own
// 320 x 240 (times the scale), the wide 480 x 272 console, and anything else,
// where the status panel moves below the maze.
enum class ScreenLayout { Handheld, Wide, Other };

inline ScreenLayout screenLayout() {
    if (isBaseScreen()) return ScreenLayout::Handheld;
    if (isWideHandheldScreen()) return ScreenLayout::Wide;
    return ScreenLayout::Other;
}
