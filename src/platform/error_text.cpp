/*
 * Formats the full text with vsnprintf, cuts it into five pieces of 127 characters, and hands them
 * to SDL as five %s arguments, which it joins again.
 */
#include "platform/error_text.h"

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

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
        // Pieces past the text's end start at its terminator and stay empty.
        std::snprintf(pieces[i], sizeof pieces[i], "%s", text + std::min<size_t>(std::strlen(text), i * Piece));
    }
    SDL_SetError("%s%s%s%s%s", pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]);
}

const char* errorText() { return SDL_GetError(); }
