#include "core/shared_helpers.h"

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/game_context.h"

const char* numberText(int value) {
    std::snprintf(game.numberBuffer, sizeof game.numberBuffer, "%d", value);
    return game.numberBuffer;
}

bool boxesOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x2 + w2 >= x1 && x2 <= x1 + w1 && y2 + h2 >= y1 && y2 <= y1 + h1;
}

void setAudioLevels(int musicVolume, int effectsVolume) {
    game.musicVolume = musicVolume;
    game.effectsVolume = effectsVolume;
}

void setErrorText(const char* format, ...) {
    // SDL keeps at most five arguments of 127 characters each.
    constexpr int Piece = 127;
    char text[Piece * 5 + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    char pieces[5][Piece + 1] = {};
    for (int i = 0; i < 5; ++i) {
        std::snprintf(pieces[i], sizeof pieces[i], "%s", text + std::min<size_t>(std::strlen(text), i * Piece));
    }
    SDL_SetError("%s%s%s%s%s", pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]);
}
