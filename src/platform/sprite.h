#pragma once
#include <SDL.h>

// One picture in the screen's format, a drawing position and a frame size.
class sprite {
public:
    float x = 0, y = 0;
    float frameWidth = 0, frameHeight = 0;
    int imageWidth = 0, imageHeight = 0;
    SDL_Surface* surface = nullptr;
    // How the game asked the picture to blend, kept apart from the surface's
    // own fields, which each SDL library fills in its own way: whether it
    // took the top-left colour as transparent, whether it keeps per-pixel
    // alpha, and the last alpha given by Alpha() (-1: none since loading).
    bool colourKeyed = false;
    bool perPixelAlpha = false;
    int givenAlpha = -1;

    sprite() = default;
    sprite(const sprite&) = delete;
    sprite& operator=(const sprite&) = delete;
    sprite(sprite&& other) noexcept;
    sprite& operator=(sprite&& other) noexcept;
    ~sprite();

    int Load(const char* mediaDir, const char* fileName, int colorKey, int withAlpha);
    void Blit();
    void ChooseBlit(int number);
    void BlitPart(int x, int y, int x1, int y1);
    void Alpha(int value);
};

// Goes up by one with every picture a sprite takes in through Load, so that
// whoever keeps something drawn from sprites can tell when it is out of date
// even if a new picture lands at an old one's address.
extern unsigned spriteLoadCount;

// SDL_DisplayFormat, with a direct conversion for the pictures that decode to
// 24-bit colour without transparency (the photographs): the same surface,
// pixel for pixel, in a fraction of the time.
SDL_Surface* toScreenFormat(SDL_Surface* image);
