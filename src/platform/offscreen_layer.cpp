/*
 * Lets drawing aim at surfaces other than the screen: layers made to match the display surface,
 * rectangle copies between them, and a guard that swaps the platform's screen pointer so ordinary
 * draw calls land in a layer. Areas are clipped to the screen with onScreen, then copied to the
 * same position with blitSurface.
 */
#include "platform/offscreen_layer.h"

#include <algorithm>
#include <utility>

#include "platform/blit565.h"
#include "platform/platform_state.h"

namespace {

// The display, as the platform keeps it.
Video& display() { return platformState().video; }

// Negative sizes become zero, and values are narrowed to SDL_Rect's 16-bit fields.
SDL_Rect toSdlRect(const ScreenRect& r) {
    return SDL_Rect{static_cast<Sint16>(r.x), static_cast<Sint16>(r.y), static_cast<Uint16>(std::max(0, r.w)),
                    static_cast<Uint16>(std::max(0, r.h))};
}

bool copyArea(SDL_Surface* from, const ScreenRect& area, SDL_Surface* to) {
    // An empty area counts as copied without calling the blitter; source and target share one
    // position, so no offset applies.
    if (area.empty()) return true;
    SDL_Rect source = toSdlRect(area);
    SDL_Rect target = source;
    return blitSurface(from, &source, to, &target) == 0;
}

}  // namespace

ScreenRect onScreen(int x, int y, int w, int h) {
    const SDL_Rect& clip = display().screen->clip_rect;
    const int left = std::max<int>(x, clip.x), top = std::max<int>(y, clip.y);
    const int right = std::min<int>(x + w, clip.x + clip.w), bottom = std::min<int>(y + h, clip.y + clip.h);
    // Example: x = -10 and w = 30 on a clip starting at 0 give left 0 and right 20, so width 20.
    if (right <= left || bottom <= top) return ScreenRect{};
    return ScreenRect{left, top, right - left, bottom - top};
}

ScreenRect pictureOnScreen(const sprite& picture, int x, int y) {
    return onScreen(x, y, picture.surface->w, picture.surface->h);
}

bool drawsOpaque(const sprite& picture) {
    return picture.surface && (picture.surface->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == 0;
}

OffscreenLayer::OffscreenLayer(OffscreenLayer&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

OffscreenLayer& OffscreenLayer::operator=(OffscreenLayer&& other) noexcept {
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
    }
    return *this;
}

bool OffscreenLayer::fitScreen() {
    const SDL_Surface* screen = display().screen;
    // A size or depth differing from the screen's drops the layer so it is remade below.
    if (surface_ && (surface_->w != screen->w || surface_->h != screen->h ||
                     surface_->format->BitsPerPixel != screen->format->BitsPerPixel)) {
        release();
    }
    if (!surface_) surface_ = SDL_DisplayFormat(display().screen);
    return surface_ != nullptr;
}

void OffscreenLayer::release() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool OffscreenLayer::copyTo(const ScreenRect& area, OffscreenLayer& target) const {
    return copyArea(surface_, area, target.surface_);
}

bool OffscreenLayer::copyToScreen(const ScreenRect& area) const { return copyArea(surface_, area, display().screen); }

// Saves the real screen and puts it back on destruction, so nested guards must end in reverse
// order.
DrawingInto::DrawingInto(OffscreenLayer& layer) : screen_(display().screen) { display().screen = layer.surface_; }

DrawingInto::~DrawingInto() { display().screen = screen_; }
