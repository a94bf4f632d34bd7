#include "platform/sprite.h"

#include <SDL_image.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/blit565.h"
#include "platform/media_path.h"
#include "platform/platform_state.h"

namespace {

// Sprite positions are floats; the screen takes whole pixels, cut toward zero,
// and SDL rectangles only hold 16 bits.
Sint16 toCoord(float value) {
    if (!(value > -32768.0f)) return -32768;
    if (value > 32767.0f) return 32767;
    return static_cast<Sint16>(static_cast<int>(value));
}
Uint16 toSize(int value) {
    if (value < 0) return 0;
    if (value > 65535) return 65535;
    return static_cast<Uint16>(value);
}

SDL_Surface* decodeFromPack(const char* fileName) {
    ResourcePack& pack = platformState().pack;
    size_t size = 0;
    unsigned char* bytes = pack.ReadEntry(pack.Find(fileName), &size);
    if (!bytes) return nullptr;
    SDL_Surface* image = nullptr;
    if (SDL_RWops* stream = SDL_RWFromMem(bytes, static_cast<int>(size))) {
        image = IMG_Load_RW(stream, 0);
        SDL_FreeRW(stream);
    }
    std::free(bytes);
    return image;
}

}  // namespace

SDL_Surface* toScreenFormat(SDL_Surface* image) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!image || !screen || !info || ((screen->flags & SDL_HWSURFACE) && info->blit_hw))
        return SDL_DisplayFormat(image);
    const SDL_PixelFormat* from = image->format;
    const SDL_PixelFormat* to = screen->format;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || from->BytesPerPixel != 3 || from->palette || from->Amask ||
        (image->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL | SDL_RLEACCELOK)) || SDL_MUSTLOCK(image) ||
        !image->pixels || to->BytesPerPixel != 2 || to->palette || to->Amask)
        return SDL_DisplayFormat(image);
    SDL_Surface* converted =
        SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, 16, to->Rmask, to->Gmask, to->Bmask, 0);
    if (!converted) return nullptr;
    // Each channel cut to the screen's bits, as SDL's converter cuts them.
    // The format's numbers are taken out first: the compiler would otherwise
    // read them again for every pixel, as the byte-sized ones may alias the
    // pixels written.
    const Uint32 rMask = from->Rmask, gMask = from->Gmask, bMask = from->Bmask;
    const int rIn = from->Rshift, gIn = from->Gshift, bIn = from->Bshift;
    const int rWiden = from->Rloss, gWiden = from->Gloss, bWiden = from->Bloss;
    const int rCut = to->Rloss, gCut = to->Gloss, bCut = to->Bloss;
    const int rOut = to->Rshift, gOut = to->Gshift, bOut = to->Bshift;
    const int width = image->w;
    const bool bytesInOrder = rMask == 0x0000FF && gMask == 0x00FF00 && bMask == 0xFF0000 && isScreen565(to);
    for (int y = 0; y < image->h; ++y) {
        const Uint8* from3 = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        Uint16* to16 = reinterpret_cast<Uint16*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
        if (bytesInOrder) {
            // The decoder's usual layout, red first, onto 5-6-5.
            for (int x = 0; x < width; ++x, from3 += 3)
                to16[x] = static_cast<Uint16>(((from3[0] & 0xF8) << 8) | ((from3[1] & 0xFC) << 3) | (from3[2] >> 3));
            continue;
        }
        for (int x = 0; x < width; ++x, from3 += 3) {
            const Uint32 pixel = from3[0] | (from3[1] << 8) | (static_cast<Uint32>(from3[2]) << 16);
            const Uint32 r = ((pixel & rMask) >> rIn) << rWiden;
            const Uint32 g = ((pixel & gMask) >> gIn) << gWiden;
            const Uint32 b = ((pixel & bMask) >> bIn) << bWiden;
            to16[x] = static_cast<Uint16>(((r >> rCut) << rOut) | ((g >> gCut) << gOut) | ((b >> bCut) << bOut));
        }
    }
    return converted;
}

unsigned spriteLoadCount = 0;

sprite::sprite(sprite&& other) noexcept
    : x(other.x), y(other.y), frameWidth(other.frameWidth), frameHeight(other.frameHeight),
      imageWidth(other.imageWidth), imageHeight(other.imageHeight),
      surface(std::exchange(other.surface, nullptr)), colourKeyed(other.colourKeyed),
      perPixelAlpha(other.perPixelAlpha), givenAlpha(other.givenAlpha) {}

sprite& sprite::operator=(sprite&& other) noexcept {
    if (this != &other) {
        if (surface) SDL_FreeSurface(surface);
        ++spriteLoadCount;
        x = other.x;
        y = other.y;
        frameWidth = other.frameWidth;
        frameHeight = other.frameHeight;
        imageWidth = other.imageWidth;
        imageHeight = other.imageHeight;
        surface = std::exchange(other.surface, nullptr);
        colourKeyed = other.colourKeyed;
        perPixelAlpha = other.perPixelAlpha;
        givenAlpha = other.givenAlpha;
    }
    return *this;
}

sprite::~sprite() {
    if (surface) SDL_FreeSurface(surface);
}

int sprite::Load(const char* mediaDir, const char* fileName, int colorKey, int withAlpha) {
    char path[256];
    SDL_Surface* image = nullptr;
    if (platformState().pack.entryCount != 0) image = decodeFromPack(fileName);
    else if (buildMediaPath(path, mediaDir, fileName)) image = IMG_Load(path);
    if (!image) {
        std::fprintf(stderr, "Couldn't load %s: %s\n", fileName, SDL_GetError());
        return -1;
    }
    const bool keyed = colorKey == 1 && image->format->palette && image->pixels && image->w > 0 && image->h > 0;
    if (keyed) {
        // The top-left pixel's palette index marks the transparent colour.
        SDL_SetColorKey(image, SDL_SRCCOLORKEY, *static_cast<Uint8*>(image->pixels));
    }
    if (surface) SDL_FreeSurface(surface);
    ++spriteLoadCount;
    surface = withAlpha == 1 ? SDL_DisplayFormatAlpha(image) : toScreenFormat(image);
    SDL_FreeSurface(image);
    if (!surface) {
        std::fprintf(stderr, "Couldn't convert image: %s\n", SDL_GetError());
        return -1;
    }
    colourKeyed = keyed;
    perPixelAlpha = withAlpha == 1;
    givenAlpha = -1;
    imageWidth = surface->w;
    imageHeight = surface->h;
    frameWidth = static_cast<float>(imageWidth);
    frameHeight = static_cast<float>(imageHeight);
    return 0;
}

void sprite::Blit() {
    SDL_Rect target = {toCoord(x), toCoord(y), 0, 0};
    if (blitSurface(surface, nullptr, platformState().video.screen, &target) < 0)
        std::fputs("Blit error: sprite::Blit()\n", stderr);
}

void sprite::ChooseBlit(int number) {
    if (number < 0) return;
    // A frame size that does not fit the image even once gives no sheet to
    // pick from; that is reported like any other failed draw.
    int columns = frameWidth > 0 ? static_cast<int>(static_cast<float>(imageWidth) / frameWidth) : 0;
    if (columns < 1 || !surface) {
        std::fputs("Blit error: sprite::ChooseBlit(int number)\n", stderr);
        return;
    }
    SDL_Rect source;
    source.x = toCoord(frameWidth * static_cast<float>(number % columns));
    source.y = toCoord(static_cast<float>(number / columns) * frameHeight);
    source.w = toSize(static_cast<int>(frameWidth));
    source.h = toSize(static_cast<int>(frameHeight));
    SDL_Rect target = {toCoord(x), toCoord(y), 0, 0};
    if (blitSurface(surface, &source, platformState().video.screen, &target) < 0)
        std::fputs("Blit error: sprite::ChooseBlit(int number)\n", stderr);
}

void sprite::BlitPart(int partX, int partY, int partWidth, int partHeight) {
    SDL_Rect source = {toCoord(static_cast<float>(partX)), toCoord(static_cast<float>(partY)),
                       toSize(partWidth), toSize(partHeight)};
    SDL_Rect target = {toCoord(x), toCoord(y), 0, 0};
    if (blitSurface(surface, &source, platformState().video.screen, &target) < 0)
        std::fputs("Blit error: sprite::BlitPart(int x, int y, int x1, int y1)\n", stderr);
}

void sprite::Alpha(int value) {
    givenAlpha = value & 0xFF;
    if (!surface || SDL_SetAlpha(surface, SDL_SRCALPHA, static_cast<Uint8>(value & 0xFF)) < 0)
        std::fputs("Alpha error: sprite::Alpha(int value)", stderr);
}
