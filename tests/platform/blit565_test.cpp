// What the game draws on 5-6-5 screens (text, particles, figures with alpha in
// every pixel, photographs, the composed maze) goes through its own blit; it
// must give exactly what SDL_BlitSurface gives, clipping included, for every
// kind of picture, at every level and every width. The classic SDL 1.2's
// pixels are the ones it keeps: where SDL 1.2 over SDL2 (sdl12-compat) rounds
// differently, it is held to a fingerprint of the classic library's pixels
// instead, so that a screen looks the same on both.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/blit565.h"
#include "support/test_support.h"

namespace {

SDL_Surface* surface565(int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

void fillRandom(SDL_Surface* surface, std::mt19937& random, Uint16 key, int keyEvery) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = keyEvery > 0 && random() % keyEvery == 0 ? key : static_cast<Uint16>(random());
    }
}

// A fingerprint of every pixel (FNV-1a), added to what came before.
Uint32 pixelPrint(SDL_Surface* surface, Uint32 print) {
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int i = 0; i < surface->w * 2; ++i) print = (print ^ row[i]) * 16777619u;
    }
    return print;
}

bool runningOnSdl12Compat() {
    // The classic library is 1.2.15; sdl12-compat counts from 1.2.50.
    return SDL_Linked_Version()->patch >= 50;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w) * 2) != 0)
            return false;
    }
    return true;
}

// An 8-8-8-8 picture, as SDL_DisplayFormatAlpha makes them for a 5-6-5
// screen, mostly clear or solid with soft edges between.
SDL_Surface* pictureWithAlpha(int w, int h, std::mt19937& random) {
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 choice = random() % 3;
            const Uint32 alpha = choice == 0 ? 0 : choice == 1 ? 255 : random() % 256;
            row[x] = alpha << 24 | (static_cast<Uint32>(random()) & 0xFFFFFF);
        }
    }
    return picture;
}

// How the picture is drawn: with or without a transparent colour, and at
// which levels (256 stands for no level at all, an opaque picture), or with
// alpha in every pixel. Where SDL2 gives other pixels, the classic library's
// fingerprint of the whole case.
struct Case {
    const char* name;
    bool keyed;
    int firstLevel, lastLevel;
    bool alphaPerPixel = false;
    Uint32 classicPrint = 0;
};

void compareWithSdl(const Case& c) {
    const bool againstSdl = c.classicPrint == 0 || !runningOnSdl12Compat();
    Uint32 print = 2166136261u;
    std::mt19937 random(17);
    SDL_Surface* picture = c.alphaPerPixel ? pictureWithAlpha(37, 29, random) : surface565(37, 29);
    SDL_Surface* ours = surface565(64, 48);
    SDL_Surface* sdls = surface565(64, 48);
    SDL_Rect clip = {5, 3, 50, 40};
    SDL_SetClipRect(ours, &clip);
    SDL_SetClipRect(sdls, &clip);
    const Uint16 key = 0xF81F;
    for (int level = c.firstLevel; level <= c.lastLevel; ++level) {
        if (!c.alphaPerPixel) {
            fillRandom(picture, random, key, c.keyed ? 5 : 0);
            SDL_SetColorKey(picture, c.keyed ? SDL_SRCCOLORKEY : 0, key);
            SDL_SetAlpha(picture, level <= 255 ? SDL_SRCALPHA : 0, static_cast<Uint8>(level & 0xFF));
        }
        for (int attempt = 0; attempt < 6; ++attempt) {
            fillRandom(ours, random, 0, 0);
            std::memcpy(sdls->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * ours->h);
            // Parts that stick out of the picture and places off the clip
            // rectangle on every side.
            SDL_Rect part = {static_cast<Sint16>(static_cast<int>(random() % 50) - 8),
                             static_cast<Sint16>(static_cast<int>(random() % 40) - 8),
                             static_cast<Uint16>(random() % 45), static_cast<Uint16>(random() % 35)};
            const Sint16 x = static_cast<Sint16>(static_cast<int>(random() % 90) - 30);
            const Sint16 y = static_cast<Sint16>(static_cast<int>(random() % 70) - 25);
            SDL_Rect ourPlace = {x, y, 0, 0}, sdlPlace = {x, y, 0, 0};
            SDL_Rect ourPart = part, sdlPart = part;
            ASSERT_TRUE(blit565(picture, &ourPart, ours, &ourPlace));
            ASSERT_EQ(SDL_BlitSurface(picture, &sdlPart, sdls, &sdlPlace), 0);
            if (againstSdl) {
                ASSERT_TRUE(samePixels(ours, sdls)) << c.name << " level " << level << " attempt " << attempt;
            }
            print = pixelPrint(ours, print);
            EXPECT_EQ(ourPlace.x, sdlPlace.x);
            EXPECT_EQ(ourPlace.y, sdlPlace.y);
            EXPECT_EQ(ourPlace.w, sdlPlace.w);
            EXPECT_EQ(ourPlace.h, sdlPlace.h);
        }
    }
    if (c.classicPrint != 0) {
        EXPECT_EQ(print, c.classicPrint) << c.name;
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
}

TEST(Blit565, MatchesSdlForEveryKindOfPicture) {
    const Case cases[] = {
        {"keyed, see-through", true, 0, 254, false, 1874063136u},
        {"unkeyed, see-through", false, 0, 254},
        {"keyed, opaque level", true, 255, 255},
        {"keyed, no level", true, 256, 256},
        {"opaque level", false, 255, 255},
        {"no level", false, 256, 256},
        {"alpha in every pixel", false, 0, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        compareWithSdl(c);
    }
}

TEST(Blit565, LeavesOtherPicturesToSdl) {
    SDL_Surface* picture = surface565(8, 8);
    SDL_Surface* target = surface565(16, 16);
    SDL_Rect place = {0, 0, 0, 0};
    // A picture onto itself.
    EXPECT_FALSE(blit565(picture, nullptr, picture, &place));
    // A transparent colour no 16-bit pixel can have.
    SDL_SetAlpha(picture, 0, 255);
    SDL_SetColorKey(picture, SDL_SRCCOLORKEY, 0x10000);
    EXPECT_FALSE(blit565(picture, nullptr, target, &place));
    // Alpha in every pixel but switched off, or in another layout.
    SDL_Surface* withAlpha =
        SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 8, 8, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    SDL_SetAlpha(withAlpha, 0, 255);
    EXPECT_FALSE(blit565(withAlpha, nullptr, target, &place));
    SDL_FreeSurface(withAlpha);
    withAlpha = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 8, 8, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    EXPECT_FALSE(blit565(withAlpha, nullptr, target, &place));
    SDL_FreeSurface(withAlpha);
    // Onto another format.
    SDL_Surface* wide = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_SetColorKey(picture, 0, 0);
    SDL_SetAlpha(picture, SDL_SRCALPHA, 100);
    EXPECT_FALSE(blit565(picture, nullptr, wide, &place));
    SDL_FreeSurface(wide);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
}

}  // namespace
