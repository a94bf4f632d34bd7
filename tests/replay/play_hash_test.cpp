// The play hash holds what the game decides and nothing the SDL library
// decides for it: one recording gives one summary line on the classic SDL 1.2
// and on sdl12-compat, which fill a picture's own fields differently.
#include "replay/play_hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_context.h"
#include "platform/random.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// An 8 by 8 paletted picture whose top-left colour is the transparent one.
void savePalettedPicture(const std::string& path) {
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 8, 0, 0, 0, 0);
    ASSERT_NE(picture, nullptr);
    SDL_Color colours[2] = {{255, 0, 255, 0}, {200, 30, 30, 0}};
    SDL_SetColors(picture, colours, 0, 2);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            static_cast<Uint8*>(picture->pixels)[y * picture->pitch + x] = (x == 0 || y == 0) ? 0 : 1;
    ASSERT_EQ(SDL_SaveBMP(picture, path.c_str()), 0);
    SDL_FreeSurface(picture);
}

class PlayHash : public testing::Test {
protected:
    void SetUp() override {
        startHeadless();
        savePalettedPicture((media.path() / "sheet.bmp").string());
    }

    // The hash with the generator at a fixed place: hashing draws a number.
    static uint64_t hashNow() {
        seedRandom(1);
        return playStateHash();
    }

    TempDir media;
};

struct Change {
    const char* what;
    std::function<void(sprite&, const char* mediaDir)> apply;
};

// What the library keeps in its surfaces, and the two libraries fill in
// differently for the same picture: none of it may move the hash.
const Change LibraryChanges[] = {
    {"the surface's alpha", [](sprite& s, const char*) { s.surface->format->alpha ^= 0xff; }},
    {"the surface's colour key", [](sprite& s, const char*) { s.surface->format->colorkey ^= 0x1234; }},
    {"the surface's blending flags", [](sprite& s, const char*) { s.surface->flags ^= SDL_SRCALPHA | SDL_SRCCOLORKEY; }},
};

TEST_F(PlayHash, LeavesOutWhatTheLibraryKeepsInAPicture) {
    for (const Change& change : LibraryChanges) {
        SCOPED_TRACE(change.what);
        for (int withAlpha : {0, 1}) {
            sprite& sheet = game.sprites.particleDot;
            ASSERT_EQ(sheet.Load(media.dir().c_str(), "sheet.bmp", 1, withAlpha), 0);
            sheet.Alpha(200);
            const uint64_t before = hashNow();
            change.apply(sheet, media.dir().c_str());
            EXPECT_EQ(hashNow(), before) << "per-pixel alpha: " << withAlpha;
        }
    }
}

// What the game itself chooses for a picture: each of these moves the hash.
const Change GameChanges[] = {
    {"the alpha the game gives it", [](sprite& s, const char*) { s.Alpha(201); }},
    {"its position", [](sprite& s, const char*) { s.x += 1; }},
    {"its frame size", [](sprite& s, const char*) { s.frameWidth = 4; }},
    {"loading it with per-pixel alpha", [](sprite& s, const char* dir) { s.Load(dir, "sheet.bmp", 1, 1); }},
    {"loading it without its colour key", [](sprite& s, const char* dir) { s.Load(dir, "sheet.bmp", 0, 0); }},
};

TEST_F(PlayHash, HoldsWhatTheGameChoosesForAPicture) {
    for (const Change& change : GameChanges) {
        SCOPED_TRACE(change.what);
        sprite& sheet = game.sprites.particleDot;
        ASSERT_EQ(sheet.Load(media.dir().c_str(), "sheet.bmp", 1, 0), 0);
        sheet.Alpha(200);
        const uint64_t before = hashNow();
        change.apply(sheet, media.dir().c_str());
        EXPECT_NE(hashNow(), before);
    }
}

}  // namespace
