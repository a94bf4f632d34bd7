#include "platform/blit565.h"

#include <algorithm>
#include <cstring>

namespace {

// Eight 5-6-5 pixels side by side; the compiler turns the arithmetic on them
// into the processor's vector instructions (SSE2, NEON) where it has them.
typedef Uint16 Pixels8 __attribute__((vector_size(16)));
typedef Sint16 Signed8 __attribute__((vector_size(16)));
// Eight 8-8-8-8 pixels.
typedef Uint32 Wide8 __attribute__((vector_size(32)));
// Four, for pictures as narrow as the particles.
typedef Uint16 Pixels4 __attribute__((vector_size(8)));
typedef Sint16 Signed4 __attribute__((vector_size(8)));

template <typename V>
V load(const Uint16* from) {
    V pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

template <typename V>
void store(Uint16* to, V pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

// The lanes of a where the picture's pixel is the transparent colour, those
// of b elsewhere (a vector comparison gives all ones or all zeros a lane).
Pixels8 pickByKey(Pixels8 picture, Uint16 key, Pixels8 a, Pixels8 b) {
    const Pixels8 transparent = reinterpret_cast<Pixels8>(picture == key);
    return (a & transparent) | (b & ~transparent);
}

// SDL's keyed blend: each channel widened to eight bits and moved towards the
// picture's by alpha/256, rounded up, narrowed again. Written as
// (d * (256 - alpha) + s * alpha + 255) / 256, which is the same number and
// never leaves sixteen bits, so that eight pixels fit one vector.
template <typename T>
T mixKeyed(T s, T d, Uint16 alpha, Uint16 rest) {
    const T r = static_cast<T>(static_cast<T>(((d >> 8) & 0xF8) * rest + ((s >> 8) & 0xF8) * alpha + 255) >> 8);
    const T g = static_cast<T>(static_cast<T>(((d >> 3) & 0xFC) * rest + ((s >> 3) & 0xFC) * alpha + 255) >> 8);
    const T b = static_cast<T>(static_cast<T>(((d << 3) & 0xF8) * rest + ((s << 3) & 0xF8) * alpha + 255) >> 8);
    return static_cast<T>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}

void blendKeyedRow(const Uint16* from, Uint16* to, int w, Uint16 alpha, Uint16 key) {
    const Uint16 rest = static_cast<Uint16>(256 - alpha);
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        const Pixels8 s = load<Pixels8>(from + i), d = load<Pixels8>(to + i);
        store(to + i, pickByKey(s, key, d, mixKeyed(s, d, alpha, rest)));
    }
    for (; i < w; ++i) {
        if (from[i] != key) to[i] = mixKeyed<Uint16>(from[i], to[i], alpha, rest);
    }
}

// Every pixel but the transparent colour.
void copyKeyedRow(const Uint16* from, Uint16* to, int w, Uint16 key) {
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        const Pixels8 s = load<Pixels8>(from + i), d = load<Pixels8>(to + i);
        store(to + i, pickByKey(s, key, d, s));
    }
    for (; i < w; ++i) {
        if (from[i] != key) to[i] = from[i];
    }
}

// SDL's half-and-half blend.
void blendHalfRow(const Uint16* from, Uint16* to, int w) {
    constexpr Uint32 Mask = 0xF7DE;
    for (int i = 0; i < w; ++i) {
        const Uint32 s = from[i], d = to[i];
        to[i] = static_cast<Uint16>((((s & Mask) + (d & Mask)) >> 1) + (s & d & (~Mask & 0xFFFF)));
    }
}

// A 5-6-5 pixel spread out as 00000GGGGGG00000RRRRR000000BBBBB, so that all
// three channels are blended with one multiplication, as SDL blends them.
Uint32 spread(Uint32 pixel) { return (pixel | pixel << 16) & 0x07E0F81F; }
Uint16 gather(Uint32 spreadPixel) { return static_cast<Uint16>(spreadPixel | spreadPixel >> 16); }
// d moved towards s by level/32, level at most 31.
Uint32 blendSpread(Uint32 s, Uint32 d, Uint32 level) { return (d + ((s - d) * level >> 5)) & 0x07E0F81F; }

// The same blend a channel at a time: the gaps in the spread pixel take each
// channel's fraction and its borrow, so every channel comes out as
// d + floor((s - d) * level / 32), which fits sixteen signed bits. The level
// is one for all pixels or one for each.
template <typename V, typename Signed, typename Level>
V mixLevel(V s, V d, Level level) {
    const Signed sr = reinterpret_cast<Signed>(s >> 11), dr = reinterpret_cast<Signed>(d >> 11);
    const Signed sg = reinterpret_cast<Signed>((s >> 5) & 63), dg = reinterpret_cast<Signed>((d >> 5) & 63);
    const Signed sb = reinterpret_cast<Signed>(s & 31), db = reinterpret_cast<Signed>(d & 31);
    const Signed r = dr + (((sr - dr) * level) >> 5);
    const Signed g = dg + (((sg - dg) * level) >> 5);
    const Signed b = db + (((sb - db) * level) >> 5);
    return reinterpret_cast<V>(r << 11) | reinterpret_cast<V>(g << 5) | reinterpret_cast<V>(b);
}

// SDL's unkeyed blend: alpha cut to five bits.
void blendLevelRow(const Uint16* from, Uint16* to, int w, Uint32 level) {
    const Sint16 level16 = static_cast<Sint16>(level);
    int i = 0;
    for (; i + 8 <= w; i += 8)
        store(to + i, mixLevel<Pixels8, Signed8>(load<Pixels8>(from + i), load<Pixels8>(to + i), level16));
    for (; i + 4 <= w; i += 4)
        store(to + i, mixLevel<Pixels4, Signed4>(load<Pixels4>(from + i), load<Pixels4>(to + i), level16));
    for (; i < w; ++i) to[i] = gather(blendSpread(spread(from[i]), spread(to[i]), level));
}

// SDL's blend of a picture with its own alpha in every pixel (8-8-8-8, red in
// the third byte) onto 5-6-5: alpha cut to five bits, nothing drawn at 0 and
// the colour copied at 31.
Uint16 colour565(Uint32 s) { return static_cast<Uint16>(((s >> 8) & 0xF800) | ((s >> 5) & 0x7E0) | ((s >> 3) & 0x1F)); }

void blendPixelAlphaRow(const Uint32* from, Uint16* to, int w) {
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        // Copied in place: a function returning a vector this wide would
        // pass it differently with and without AVX.
        Wide8 s;
        std::memcpy(&s, from + i, sizeof s);
        const Pixels8 colour =
            __builtin_convertvector(((s >> 8) & 0xF800) | ((s >> 5) & 0x7E0) | ((s >> 3) & 0x1F), Pixels8);
        const Signed8 level = __builtin_convertvector(s >> 27, Signed8);
        const Pixels8 mixed = mixLevel<Pixels8, Signed8>(colour, load<Pixels8>(to + i), level);
        const Pixels8 solid = reinterpret_cast<Pixels8>(level == 31);
        store(to + i, (colour & solid) | (mixed & ~solid));
    }
    for (; i < w; ++i) {
        const Uint32 s = from[i], level = s >> 27;
        if (level == 0) continue;
        to[i] = level == 31 ? colour565(s) : gather(blendSpread(spread(colour565(s)), spread(to[i]), level));
    }
}

enum class Mode { None, Copy, KeyedCopy, Keyed, Half, Level, PixelAlpha };

// The layout SDL_DisplayFormatAlpha gives on a 5-6-5 screen.
bool isArgb8888(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Amask == 0xFF000000 && format->Rmask == 0x00FF0000 &&
           format->Gmask == 0x0000FF00 && format->Bmask == 0x000000FF;
}

Mode modeFor(const SDL_Surface* src, const SDL_Surface* dst) {
    if (!src || !dst || src == dst || (src->flags & (SDL_RLEACCEL | SDL_RLEACCELOK)) || SDL_MUSTLOCK(src) ||
        SDL_MUSTLOCK(dst) || !src->pixels || !dst->pixels || !isScreen565(dst->format))
        return Mode::None;
    const bool keyed = (src->flags & SDL_SRCCOLORKEY) != 0;
    if (isArgb8888(src->format))
        return (src->flags & SDL_SRCALPHA) && !keyed ? Mode::PixelAlpha : Mode::None;
    if (!isScreen565(src->format)) return Mode::None;
    // A transparent colour no 16-bit pixel can have is SDL's business.
    if (keyed && src->format->colorkey > 0xFFFF) return Mode::None;
    // SDL counts a picture as see-through only below the opaque level.
    const bool translucent = (src->flags & SDL_SRCALPHA) && src->format->alpha != SDL_ALPHA_OPAQUE;
    if (translucent) return keyed ? Mode::Keyed : src->format->alpha == 128 ? Mode::Half : Mode::Level;
    return keyed ? Mode::KeyedCopy : Mode::Copy;
}

}  // namespace

bool isScreen565(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 2 && format->Rmask == 0xF800 && format->Gmask == 0x07E0 &&
           format->Bmask == 0x001F && format->Amask == 0;
}

bool blit565(SDL_Surface* src, const SDL_Rect* sourceRect, SDL_Surface* dst, SDL_Rect* place) {
    const Mode mode = modeFor(src, dst);
    if (mode == Mode::None) return false;

    // Clipping as SDL_BlitSurface clips: to the source picture, then to the
    // target's clip rectangle; the place gets the size actually drawn.
    int sx = 0, sy = 0, w = src->w, h = src->h;
    int dx = place->x, dy = place->y;
    if (sourceRect) {
        sx = sourceRect->x;
        w = sourceRect->w;
        if (sx < 0) { w += sx; dx -= sx; sx = 0; }
        w = std::min(w, src->w - sx);
        sy = sourceRect->y;
        h = sourceRect->h;
        if (sy < 0) { h += sy; dy -= sy; sy = 0; }
        h = std::min(h, src->h - sy);
    }
    const SDL_Rect& clip = dst->clip_rect;
    int cut = clip.x - dx;
    if (cut > 0) { w -= cut; dx += cut; sx += cut; }
    cut = dx + w - clip.x - clip.w;
    if (cut > 0) w -= cut;
    cut = clip.y - dy;
    if (cut > 0) { h -= cut; dy += cut; sy += cut; }
    cut = dy + h - clip.y - clip.h;
    if (cut > 0) h -= cut;
    place->x = static_cast<Sint16>(dx);
    place->y = static_cast<Sint16>(dy);
    if (w <= 0 || h <= 0) {
        place->w = place->h = 0;
        return true;
    }
    place->w = static_cast<Uint16>(w);
    place->h = static_cast<Uint16>(h);

    const Uint16 alpha = src->format->alpha;
    const Uint16 key = static_cast<Uint16>(src->format->colorkey);
    const Uint8* fromRow = static_cast<const Uint8*>(src->pixels) + sy * src->pitch + sx * src->format->BytesPerPixel;
    Uint8* toRow = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch + dx * 2;
    for (int row = 0; row < h; ++row, fromRow += src->pitch, toRow += dst->pitch) {
        const Uint16* from = reinterpret_cast<const Uint16*>(fromRow);
        const Uint32* from32 = reinterpret_cast<const Uint32*>(fromRow);
        Uint16* to = reinterpret_cast<Uint16*>(toRow);
        switch (mode) {
            case Mode::Keyed: blendKeyedRow(from, to, w, alpha, key); break;
            case Mode::Half: blendHalfRow(from, to, w); break;
            case Mode::Level: blendLevelRow(from, to, w, alpha >> 3); break;
            case Mode::Copy: std::memcpy(to, from, static_cast<size_t>(w) * 2); break;
            case Mode::KeyedCopy: copyKeyedRow(from, to, w, key); break;
            case Mode::PixelAlpha: blendPixelAlphaRow(from32, to, w); break;
            case Mode::None: break;
        }
    }
    return true;
}

int blitSurface(SDL_Surface* src, SDL_Rect* sourceRect, SDL_Surface* dst, SDL_Rect* place) {
    SDL_Rect origin = {0, 0, 0, 0};
    if (blit565(src, sourceRect, dst, place ? place : &origin)) return 0;
    return SDL_BlitSurface(src, sourceRect, dst, place);
}
