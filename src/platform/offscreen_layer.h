#pragma once
// Drawing aimed away from the screen: layers of the screen's size and format
// that the ordinary drawing calls can paint into for a while, and rectangles
// copied from a layer to another or to the screen.
#include "platform/sprite.h"

// A rectangle in screen pixels.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w == 0 || h == 0; }
};

// The part of a rectangle inside the screen's clipping rectangle; all zero
// when nothing of it is.
ScreenRect onScreen(int x, int y, int w, int h);
// The part of the screen a whole picture covers when drawn at (x, y).
ScreenRect pictureOnScreen(const sprite& picture, int x, int y);
// Whether a picture hides everything under it: it is loaded, with neither a
// transparent colour nor see-through pixels.
bool drawsOpaque(const sprite& picture);

// A surface of the screen's size and pixel format. It is kept until released,
// not when the layer goes: a layer may outlive SDL's video part.
class OffscreenLayer {
public:
    OffscreenLayer() = default;
    OffscreenLayer(const OffscreenLayer&) = delete;
    OffscreenLayer& operator=(const OffscreenLayer&) = delete;
    // The surface changes hands; one the target held is freed.
    OffscreenLayer(OffscreenLayer&& other) noexcept;
    OffscreenLayer& operator=(OffscreenLayer&& other) noexcept;

    // Makes the layer fit the screen: one that already fits is kept, pixels
    // and all; a new one starts as a copy of the screen. False when no
    // surface could be made.
    bool fitScreen();
    void release();
    bool made() const { return surface_ != nullptr; }
    // Copies an area of this layer to the same place of another layer or of
    // the screen; false when the copy failed.
    bool copyTo(const ScreenRect& area, OffscreenLayer& target) const;
    bool copyToScreen(const ScreenRect& area) const;

private:
    friend class DrawingInto;
    SDL_Surface* surface_ = nullptr;
};

// For as long as it lives, everything the game draws goes into the layer
// instead of the screen.
class DrawingInto {
public:
    explicit DrawingInto(OffscreenLayer& layer);
    ~DrawingInto();
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;

private:
    SDL_Surface* screen_;
};
