#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

// Which parts of the screen differ from the frame last shown, so that a
// window is sent only those. Keeps a copy of the last frame; compares whole
// rows first (most rows of a game frame do not change) and the rows that
// differ in tiles of TileWidth pixels, in bands of BandHeight rows; neighbouring
// changed tiles join into rectangles. Pixels outside the rectangles are exactly
// those of the last frame.
//
// The copy is made again (and the whole frame reported) whenever the surface
// is another one - another pointer, size, pitch, pixel memory or format, as
// after a new video mode - or after forget(). Steady frames allocate nothing.
class ChangedRegions {
public:
    static constexpr int TileWidth = 32;
    static constexpr int BandHeight = 16;
    // More rectangles than this and the whole frame goes as one.
    static constexpr int MaxRects = 96;

    // Compares frame (unlocked, or one that needs no lock) with the last frame
    // seen, takes it as the new last frame, and returns how many rectangles
    // rects() now holds (0 when nothing changed).
    int find(const SDL_Surface* frame);
    // Non-const because SDL_UpdateRects takes them so.
    SDL_Rect* rects() { return rects_; }

    // The next find() reports the whole frame, whatever it holds.
    void forget() { known_ = false; }

private:
    bool sameSurface(const SDL_Surface* frame) const;
    void takeWhole(const SDL_Surface* frame);
    void addSpan(int x0, int x1, int y, int h, int frameW);

    bool known_ = false;
    const SDL_Surface* surface_ = nullptr;
    const void* pixels_ = nullptr;
    int w_ = 0, h_ = 0, pitch_ = 0, bytesPerPixel_ = 0;
    Uint32 masks_[4] = {0, 0, 0, 0};
    std::vector<Uint8> shown_;   // the last frame, row after row, pitch_ apart
    std::vector<bool> changed_;  // the tiles of the current band that differ
    SDL_Rect rects_[MaxRects] = {};
    int count_ = 0;
    bool overflow_ = false;
};
