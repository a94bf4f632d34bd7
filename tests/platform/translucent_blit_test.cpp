// See-through pictures (text with a transparent colour, particles without)
// have their own blit on 5-6-5 screens; it must give exactly what
// SDL_BlitSurface gives, clipping included, at every level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/sprite.h"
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

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w) * 2) != 0)
            return false;
    }
    return true;
}

void compareWithSdl(bool keyed) {
    std::mt19937 random(17);
    SDL_Surface* picture = surface565(37, 29);
    SDL_Surface* ours = surface565(64, 48);
    SDL_Surface* sdls = surface565(64, 48);
    SDL_Rect clip = {5, 3, 50, 40};
    SDL_SetClipRect(ours, &clip);
    SDL_SetClipRect(sdls, &clip);
    const Uint16 key = 0xF81F;
    for (int alpha = 0; alpha < 255; ++alpha) {
        fillRandom(picture, random, key, keyed ? 5 : 0);
        SDL_SetColorKey(picture, keyed ? SDL_SRCCOLORKEY : 0, key);
        SDL_SetAlpha(picture, SDL_SRCALPHA, static_cast<Uint8>(alpha));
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
            ASSERT_TRUE(blitTranslucent565(picture, &ourPart, ours, &ourPlace));
            ASSERT_EQ(SDL_BlitSurface(picture, &sdlPart, sdls, &sdlPlace), 0);
            ASSERT_TRUE(samePixels(ours, sdls)) << "alpha " << alpha << " attempt " << attempt;
            EXPECT_EQ(ourPlace.x, sdlPlace.x);
            EXPECT_EQ(ourPlace.y, sdlPlace.y);
            EXPECT_EQ(ourPlace.w, sdlPlace.w);
            EXPECT_EQ(ourPlace.h, sdlPlace.h);
        }
    }
    SDL_FreeSurface(picture);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
}

TEST(TranslucentBlit, KeyedPicturesMatchSdlAtEveryLevel) { compareWithSdl(true); }
TEST(TranslucentBlit, UnkeyedPicturesMatchSdlAtEveryLevel) { compareWithSdl(false); }

TEST(TranslucentBlit, LeavesOtherPicturesToSdl) {
    SDL_Surface* picture = surface565(8, 8);
    SDL_Surface* target = surface565(16, 16);
    SDL_Rect place = {0, 0, 0, 0};
    // Without a level, fully opaque, or onto another format: not this blit's case.
    SDL_SetColorKey(picture, SDL_SRCCOLORKEY, 0);
    EXPECT_FALSE(blitTranslucent565(picture, nullptr, target, &place));
    SDL_SetAlpha(picture, SDL_SRCALPHA, 255);
    EXPECT_FALSE(blitTranslucent565(picture, nullptr, target, &place));
    SDL_Surface* wide = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_SetAlpha(picture, SDL_SRCALPHA, 100);
    EXPECT_FALSE(blitTranslucent565(picture, nullptr, wide, &place));
    SDL_FreeSurface(wide);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
}

}  // namespace
