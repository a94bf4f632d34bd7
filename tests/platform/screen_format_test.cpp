// Photographs reach the screen's format by a direct conversion; it must make
// exactly the surface SDL_DisplayFormat makes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "game/game_context.h"
#include "platform/sprite.h"
#include "support/test_support.h"

namespace {

// Compares size, pitch, flags, masks, colour key and alpha, then the first w times BytesPerPixel
// bytes of each row, so padding bytes at row ends are ignored.
void expectSameSurface(SDL_Surface* ours, SDL_Surface* sdls) {
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(sdls, nullptr);
    EXPECT_EQ(ours->w, sdls->w);
    EXPECT_EQ(ours->h, sdls->h);
    EXPECT_EQ(ours->pitch, sdls->pitch);
    EXPECT_EQ(ours->flags, sdls->flags);
    EXPECT_EQ(ours->format->BitsPerPixel, sdls->format->BitsPerPixel);
    EXPECT_EQ(ours->format->Rmask, sdls->format->Rmask);
    EXPECT_EQ(ours->format->Gmask, sdls->format->Gmask);
    EXPECT_EQ(ours->format->Bmask, sdls->format->Bmask);
    EXPECT_EQ(ours->format->Amask, sdls->format->Amask);
    EXPECT_EQ(ours->format->colorkey, sdls->format->colorkey);
    EXPECT_EQ(ours->format->alpha, sdls->format->alpha);
    for (int y = 0; y < ours->h; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                              static_cast<Uint8*>(sdls->pixels) + y * sdls->pitch,
                              static_cast<size_t>(ours->w) * ours->format->BytesPerPixel),
                  0)
            << "row " << y;
    }
}

TEST(ScreenFormat, PhotographsConvertAsSdlConvertsThem) {
    testing_support::startHeadless(320, 240, 1);
    // A fixed seed gives the same random picture on every run.
    std::mt19937 random(5);
    // Both byte orders of 24-bit colour, and an odd width so rows are padded.
    const Uint32 masks[2][3] = {{0x0000FF, 0x00FF00, 0xFF0000}, {0xFF0000, 0x00FF00, 0x0000FF}};
    for (const auto& mask : masks) {
        // 67 pixels at 3 bytes each is 201 bytes, so SDL pads each row to a 204-byte pitch. Only
        // the 201 pixel bytes are filled below.
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, 67, 31, 24, mask[0], mask[1], mask[2], 0);
        for (int y = 0; y < image->h; ++y) {
            auto* row = static_cast<Uint8*>(image->pixels) + y * image->pitch;
            for (int i = 0; i < image->w * 3; ++i) row[i] = static_cast<Uint8>(random());
        }
        // Both conversions return new surfaces, freed below together with the source image.
        SDL_Surface* ours = toScreenFormat(image);
        SDL_Surface* sdls = SDL_DisplayFormat(image);
        expectSameSurface(ours, sdls);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
        SDL_FreeSurface(image);
    }
}

TEST(ScreenFormat, OtherPicturesAreSdlsOwn) {
    testing_support::startHeadless(320, 240, 1);
    // A keyed 24-bit picture and a palette picture keep SDL's conversion,
    // transparent colour included.
    SDL_Surface* keyed = SDL_CreateRGBSurface(SDL_SWSURFACE, 9, 9, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    SDL_FillRect(keyed, nullptr, 0x123456);
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, 0x123456);
    // A keyed 24-bit source must come out identical to SDL's result, with SDL_SRCCOLORKEY still
    // set.
    SDL_Surface* ours = toScreenFormat(keyed);
    SDL_Surface* sdls = SDL_DisplayFormat(keyed);
    expectSameSurface(ours, sdls);
    EXPECT_TRUE(ours->flags & SDL_SRCCOLORKEY);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
    SDL_FreeSurface(keyed);
}

}  // namespace
