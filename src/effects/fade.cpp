#include "effects/fade.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "effects/fade_fill.h"
#include "platform/platform_state.h"
#include "platform/video.h"

namespace {

enum FadeKind { Crossfade = 1, Slide = 2, ColourFade = 3, Blinds = 9 };

struct TransitionRow {
    int kind;
    int pattern;
};

// Rows 1..32 of the transition numbers. Distances and colours depend on the
// screen size or are listed separately, so they are filled in by Start.
constexpr TransitionRow transitionRows[33] = {
    {0, 0},
    {Crossfade, 1},
    {Slide, 5}, {Slide, 6}, {Slide, 7}, {Slide, 8},
    {Slide, 1}, {Slide, 2}, {Slide, 3}, {Slide, 4},
    {Slide, 5}, {Slide, 6}, {Slide, 7}, {Slide, 8},
    {ColourFade, 1}, {ColourFade, 1}, {ColourFade, 1}, {ColourFade, 1},
    {ColourFade, 1}, {ColourFade, 1}, {ColourFade, 1}, {ColourFade, 1},
    {ColourFade, 1}, {ColourFade, 1}, {ColourFade, 1},
    {Blinds, 1}, {Blinds, 2}, {Blinds, 3}, {Blinds, 4},
    {Blinds, 1}, {Blinds, 2}, {Blinds, 3}, {Blinds, 4},
};

// Colours of the colour fades 14..24, red, green, blue.
constexpr int fadeColours[11][3] = {
    {0, 0, 0},     {255, 0, 0},     {0, 255, 0},   {0, 0, 255},
    {255, 255, 0}, {255, 0, 255},   {255, 255, 255}, {0, 255, 255},
    {64, 64, 64},  {128, 128, 128}, {192, 192, 192},
};

// Every per-frame quantity is a single-precision product cut toward zero, so
// the steps never overshoot before the last frame clamps them.
int truncatedProduct(int k, float step) { return static_cast<int>(static_cast<float>(k) * step); }

int atMost(int value, int limit) { return value > limit ? limit : value; }

void reportAlphaError(const char* message) { std::fwrite(message, 1, std::strlen(message), stderr); }

void setNewPictureAlpha(int alpha, const char* errorMessage) {
    SDL_Surface* incoming = platformState().video.screen2[1];
    if (!incoming || SDL_SetAlpha(incoming, SDL_SRCALPHA, static_cast<Uint8>(alpha)) < 0)
        reportAlphaError(errorMessage);
}

}  // namespace

void fade::Reset() {
    paramP = 1;
    finished = 0;
    frames = 1;
    fadeKind = 1;
    pattern = 1;
    paramQ = 1;
}

void fade::SetColour(int r, int g, int b) {
    red = r;
    green = g;
    blue = b;
}

void fade::Start(int number, int frameCount) {
    Reset();
    // A transition shorter than one frame would divide by zero below; it
    // still gets its one full frame of the new picture.
    frames = frameCount > 0 ? frameCount : 1;

    if (number < 1 || number > 32) {
        // Not a transition of ours: nothing to animate, so the caller's wait
        // for the end is over at once.
        counter = 1;
        finished = 1;
        alphaPerFrame = 255.0f / static_cast<float>(frames);
        return;
    }

    const int width = platformState().screenWidth;
    const int height = platformState().screenHeight;
    fadeKind = transitionRows[number].kind;
    pattern = transitionRows[number].pattern;
    if (number >= 2 && number <= 5) {
        paramP = width / 2;
        paramQ = width / 2;
    } else if (number >= 6 && number <= 9) {
        paramP = width / 2;
        paramQ = 0;
    } else if (number >= 10 && number <= 13) {
        paramP = height / 2;
        paramQ = width / 2;
    } else if (number >= 14 && number <= 24) {
        const int* colour = fadeColours[number - 14];
        SetColour(colour[0], colour[1], colour[2]);
    } else if (number >= 25) {
        paramP = number <= 28 ? 20 : 40;
    }

    counter = 1;
    finished = 0;
    alphaPerFrame = 255.0f / static_cast<float>(frames);

    if (fadeKind == Slide) {
        stepP = static_cast<float>(paramP) / static_cast<float>(frames);
        stepQ = static_cast<float>(paramQ) / static_cast<float>(frames);
    } else if (fadeKind == ColourFade) {
        fillWithColour(platformState().video.screen2[1], width, height, mapRgb(red, green, blue));
    } else if (fadeKind == Blinds) {
        const int extent = pattern <= 2 ? height : width;
        paramQ = static_cast<int>(std::ceil(static_cast<float>(extent) / static_cast<float>(paramP)));
        stripStep = static_cast<float>(paramQ) / static_cast<float>(frames);
    }
}

void fade::maluj() {
    if (finished == 0) {
        const int k = counter;
        const int alpha = atMost(truncatedProduct(k, alphaPerFrame), 255);
        switch (fadeKind) {
        case Crossfade:
        case ColourFade:
            screen2_screen(0, 0, 0);
            setNewPictureAlpha(alpha, "Alpha error: fade::maluj() type1");
            screen2_screen(1, 0, 0);
            break;
        case Slide: {
            const int dx = atMost(truncatedProduct(k, stepP), paramP);
            const int dy = atMost(truncatedProduct(k, stepQ), paramQ);
            screen2_screen(0, 0, 0);
            setNewPictureAlpha(alpha, "Alpha error: fade::maluj() type2 or type4");
            int x = 0, y = 0;
            switch (pattern) {
            case 1: x = 0; y = paramP - dx; break;
            case 2: x = 0; y = dx - paramP; break;
            case 3: x = paramP - dx; y = 0; break;
            case 4: x = dx - paramP; y = 0; break;
            case 5: x = paramQ - dy; y = paramP - dx; break;
            case 6: x = paramQ - dy; y = dx - paramP; break;
            case 7: x = paramP - dx; y = dy - paramQ; break;
            case 8: x = dx - paramP; y = dy - paramQ; break;
            default: break;
            }
            screen2_screen(1, x, y);
            break;
        }
        case Blinds: {
            const int width = platformState().screenWidth;
            const int height = platformState().screenHeight;
            const int opened = atMost(truncatedProduct(k, stripStep), paramQ);
            // Strips grow over whatever the screen already shows; the old
            // picture is never redrawn.
            for (int i = 0; i < paramP; ++i) {
                const int start = i * paramQ;
                switch (pattern) {
                case 1: screen2_screen(1, 0, start, 0, start, width, opened); break;
                case 2: {
                    const int top = height - start - opened;
                    screen2_screen(1, 0, top, 0, top, width, opened);
                    break;
                }
                case 3: screen2_screen(1, start, 0, start, 0, opened, height); break;
                case 4: {
                    const int left = width - start - opened;
                    screen2_screen(1, left, 0, left, 0, opened, height);
                    break;
                }
                default: break;
                }
            }
            break;
        }
        default:
            break;
        }
    }

    if (counter <= frames)
        ++counter;
    else
        finished = 1;
}
