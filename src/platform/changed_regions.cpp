/*
 * Finds the screen rectangles that differ from the last frame shown. find either starts over with
 * takeWhole, which copies the whole surface and reports it as one rectangle, or walks bands of
 * BandHeight rows. In each band, a differing row marks its differing tiles in changed_ and is
 * copied into shown_. The band's marked tiles then become runs handed to addSpan, which stacks
 * each run onto a rectangle of the same columns from the band above. Too many rectangles collapse
 * into one whole-frame rectangle.
 */
#include "platform/changed_regions.h"

#include <algorithm>
#include <cstring>

bool ChangedRegions::sameSurface(const SDL_Surface* frame) const {
    const SDL_PixelFormat* format = frame->format;
    return frame == surface_ && frame->pixels == pixels_ && frame->w == w_ && frame->h == h_ &&
           frame->pitch == pitch_ && format->BytesPerPixel == bytesPerPixel_ && format->Rmask == masks_[0] &&
           format->Gmask == masks_[1] && format->Bmask == masks_[2] && format->Amask == masks_[3];
}

void ChangedRegions::takeWhole(const SDL_Surface* frame) {
    surface_ = frame;
    pixels_ = frame->pixels;
    w_ = frame->w;
    h_ = frame->h;
    pitch_ = frame->pitch;
    bytesPerPixel_ = frame->format->BytesPerPixel;
    masks_[0] = frame->format->Rmask;
    masks_[1] = frame->format->Gmask;
    masks_[2] = frame->format->Bmask;
    masks_[3] = frame->format->Amask;
    const std::size_t bytes = static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(h_);
    shown_.resize(bytes);
    if (bytes != 0) std::memcpy(shown_.data(), frame->pixels, bytes);
    // Tiles are rounded up: a 100-pixel frame has 4, and the last covers 4 pixels, which addSpan
    // and the length clamp in find trim.
    changed_.assign(static_cast<std::size_t>((w_ + TileWidth - 1) / TileWidth), false);
    rects_[0] = SDL_Rect{0, 0, static_cast<Uint16>(w_), static_cast<Uint16>(h_)};
    count_ = 1;
    known_ = true;
}

// A run of changed columns [x0, x1) in the band of h rows at y. A run right
// below one of the same columns in the band above lengthens it instead.
void ChangedRegions::addSpan(int x0, int x1, int y, int h, int frameW) {
    x1 = std::min(x1, frameW);
    const int w = x1 - x0;
    // Only a rectangle with the same x and width that ends exactly at y grows; otherwise a new
    // rectangle is added.
    for (int i = count_ - 1; i >= 0; --i) {
        SDL_Rect& above = rects_[i];
        if (above.x == x0 && above.w == w && above.y + above.h == y) {
            above.h = static_cast<Uint16>(above.h + h);
            return;
        }
    }
    // The span is dropped here; once overflow_ is set, find replaces every rectangle with the
    // whole frame.
    if (count_ == MaxRects) {
        overflow_ = true;
        return;
    }
    rects_[count_++] = SDL_Rect{static_cast<Sint16>(x0), static_cast<Sint16>(y), static_cast<Uint16>(w),
                                static_cast<Uint16>(h)};
}

int ChangedRegions::find(const SDL_Surface* frame) {
    if (!frame || !frame->pixels || !frame->format || frame->w <= 0 || frame->h <= 0) return 0;
    if (!known_ || !sameSurface(frame)) {
        takeWhole(frame);
        return count_;
    }
    count_ = 0;
    overflow_ = false;
    const auto* now = static_cast<const Uint8*>(frame->pixels);
    Uint8* was = shown_.data();
    // Padding past w_ in each pitched row is never compared or copied.
    const std::size_t rowBytes = static_cast<std::size_t>(w_) * static_cast<std::size_t>(bytesPerPixel_);
    const std::size_t tileBytes = static_cast<std::size_t>(TileWidth) * static_cast<std::size_t>(bytesPerPixel_);
    const int tiles = static_cast<int>(changed_.size());

    for (int top = 0; top < h_; top += BandHeight) {
        const int rows = std::min(BandHeight, h_ - top);
        bool anyChanged = false;
        for (int y = top; y < top + rows; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_);
            if (std::memcmp(now + at, was + at, rowBytes) == 0) continue;
            for (int t = 0; t < tiles; ++t) {
                if (changed_[static_cast<std::size_t>(t)]) continue;
                const std::size_t offset = static_cast<std::size_t>(t) * tileBytes;
                // For example, 100 pixels at 2 bytes give rowBytes 200 and tileBytes 64, so tile 3
                // starts at 192 and compares 8 bytes.
                const std::size_t length = std::min(tileBytes, rowBytes - offset);
                if (std::memcmp(now + at + offset, was + at + offset, length) != 0)
                    changed_[static_cast<std::size_t>(t)] = true;
            }
            // Copying the row now makes the next find compare against this frame.
            std::memcpy(was + at, now + at, rowBytes);
            anyChanged = true;
        }
        if (!anyChanged) continue;
        // Runs of changed tiles; a single unchanged tile between two runs is
        // sent along, one rectangle costing the display more than a tile.
        int t = 0;
        while (t < tiles) {
            if (!changed_[static_cast<std::size_t>(t)]) {
                ++t;
                continue;
            }
            int end = t + 1;
            // With tiles 0, 1 and 3 changed, the run becomes 0 to 4 and bridges tile 2; with 2 and
            // 3 both unchanged, it stops at 2.
            while (end < tiles && (changed_[static_cast<std::size_t>(end)] ||
                                   (end + 1 < tiles && changed_[static_cast<std::size_t>(end + 1)])))
                ++end;
            addSpan(t * TileWidth, end * TileWidth, top, rows, w_);
            t = end;
        }
        // Cleared so the next band's tiles start unmarked.
        std::fill(changed_.begin(), changed_.end(), false);
    }
    if (overflow_) {
        rects_[0] = SDL_Rect{0, 0, static_cast<Uint16>(w_), static_cast<Uint16>(h_)};
        count_ = 1;
    }
    return count_;
}
