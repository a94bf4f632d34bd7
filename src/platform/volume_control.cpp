#include "platform/volume_control.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/blit565.h"
#include "platform/platform_state.h"

namespace {

constexpr int VolumePerStep = MIX_MAX_VOLUME / VolumeSteps;

// The meter at scale 1: eight bars growing to the right in a dark box, in
// the top-left corner of the maze, clear of the "X" and the score.
constexpr int MeterX = 6, MeterY = 6;
constexpr int BarWidth = 5, BarGap = 1, LowestBar = 4, BarGrowth = 2, Padding = 3;
constexpr int MeterWidth = 2 * Padding + VolumeSteps * (BarWidth + BarGap) - BarGap;
constexpr int MeterHeight = 2 * Padding + LowestBar + (VolumeSteps - 1) * BarGrowth;

SDL_Surface* under = nullptr;  // the pixels the meter covers while it is shown
SDL_Rect meterArea{};

void applyToMixer() {
    Mix_VolumeMusic(platformState().musicVolume);
    // Channel 0 follows the music, every other channel the effects.
    Mix_Volume(-1, platformState().effectsVolume);
    Mix_Volume(0, platformState().musicVolume);
}

SDL_Rect scaledRect(int x, int y, int w, int h) {
    const int s = std::max(platformState().scale, 1);
    return SDL_Rect{static_cast<Sint16>(x * s), static_cast<Sint16>(y * s), static_cast<Uint16>(w * s),
                    static_cast<Uint16>(h * s)};
}

}  // namespace

void setAudioLevels(int musicVolume, int effectsVolume) {
    platformState().musicVolume = musicVolume;
    platformState().effectsVolume = effectsVolume;
}

int volumeStep() {
    const int loudest = std::max(platformState().musicVolume, platformState().effectsVolume);
    return std::clamp((loudest + VolumePerStep - 1) / VolumePerStep, 0, VolumeSteps);
}

void stepVolume(int direction) {
    const int step = std::clamp(volumeStep() + (direction > 0 ? 1 : -1), 0, VolumeSteps);
    platformState().musicVolume = platformState().effectsVolume = step * VolumePerStep;
    applyToMixer();
    platformState().volumeMeterFrames = platformState().fps;
}

void tickVolumeMeter() {
    if (platformState().volumeMeterFrames > 0) --platformState().volumeMeterFrames;
}

int volumeMeterFrames() { return platformState().volumeMeterFrames; }

void drawVolumeMeter(SDL_Surface* screen) {
    if (platformState().volumeMeterFrames <= 0 || !screen) return;
    meterArea = scaledRect(MeterX, MeterY, MeterWidth, MeterHeight);
    const SDL_PixelFormat* format = screen->format;
    if (!under || under->w != meterArea.w || under->h != meterArea.h || under->format->BitsPerPixel != format->BitsPerPixel) {
        if (under) SDL_FreeSurface(under);
        under = SDL_CreateRGBSurface(SDL_SWSURFACE, meterArea.w, meterArea.h, format->BitsPerPixel, format->Rmask,
                                     format->Gmask, format->Bmask, format->Amask);
    }
    // Without somewhere to keep the pixels under it, the meter would stay.
    if (!under) return;
    SDL_Rect source = meterArea;
    blitSurface(screen, &source, under, nullptr);
    SDL_Rect box = meterArea;
    SDL_FillRect(screen, &box, SDL_MapRGB(format, 20, 28, 20));
    const int lit = volumeStep();
    for (int i = 0; i < VolumeSteps; ++i) {
        const int height = LowestBar + i * BarGrowth;
        SDL_Rect bar = scaledRect(MeterX + Padding + i * (BarWidth + BarGap), MeterY + MeterHeight - Padding - height,
                                  BarWidth, height);
        const Uint32 colour = i < lit ? SDL_MapRGB(format, 140, 230, 110) : SDL_MapRGB(format, 70, 80, 70);
        SDL_FillRect(screen, &bar, colour);
    }
}

void eraseVolumeMeter(SDL_Surface* screen) {
    if (platformState().volumeMeterFrames <= 0 || !screen || !under) return;
    // On a display that swaps two pages this lands on an older frame, which
    // the game draws over anyway.
    SDL_Rect place = meterArea;
    blitSurface(under, nullptr, screen, &place);
}
