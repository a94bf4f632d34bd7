#pragma once
#include <SDL.h>

// One picture in the screen's format, a drawing position and a frame size.
class sprite {
public:
    float x = 0, y = 0;
    float frameWidth = 0, frameHeight = 0;
    int imageWidth = 0, imageHeight = 0;
    SDL_Surface* surface = nullptr;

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
