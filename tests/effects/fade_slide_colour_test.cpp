/*
 * Tests three parts of the fade effect driven through game.fader: slide transitions that move the
 * incoming picture in from an offset, colour transitions that paint a flat colour over buffer 1
 * and blend towards it, and the fast colour fill beneath them. Each fade test calls
 * prepareBlackToWhite for a 320 x 240 screen, starts a transition by number over 25 frames, and
 * calls maluj once per frame. The checks show the old picture is black and the new one white.
 * After 26 calls finished is 1. The fill test compares fillWithColour byte for byte against a
 * putPixel loop on two identically patterned surfaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "effects/fade.h"
#include "effects/fade_fill.h"
#include "effects/fade_fixture.h"
#include "game/game_context.h"
#include "platform/video.h"

using namespace fade_testing;

namespace {

// Half-open pixel box compared whole by the defaulted operator==, so an empty result only equals
// another box with the same four numbers.
struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
    bool operator==(const Box&) const = default;
};

// Lets gtest print a Box in failure messages, showing the exclusive right and bottom with a
// closing parenthesis.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << "," << b.top << " .. " << b.right << "," << b.bottom << ")";
}

// The smallest box holding every pixel that is not black.
Box litBox(SDL_Surface* surface) {
    // Starts inverted (left at the width, right at 0), so the first lit pixel sets all four edges;
    // an all-black surface returns {w, h, 0, 0}.
    Box box{surface->w, surface->h, 0, 0};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (!isBlack(surface, x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // Adds one because right and bottom are exclusive: a single lit pixel at (5, 9)
                // gives [5,9 .. 6,10).
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

struct SlideCase {
    int number;
    int x, y;  // where the new picture's corner is on the 7th of 26 frames
};

// Names each instance by its transition number in gtest output instead of dumping the struct's
// bytes.
void PrintTo(const SlideCase& c, std::ostream* out) { *out << "number " << c.number; }

class Slides : public ::testing::TestWithParam<SlideCase> {};

// The new picture, fading in, travels from its offset towards the corner:
// on a 320 x 240 screen over 25 frames it has come 44 of 160 pixels (and 33
// of 120) by the 7th frame, and it rests fully opaque at (0, 0) at the end.
TEST_P(Slides, NewPictureMovesFromItsOffsetToTheCorner) {
    const SlideCase& c = GetParam();
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;
    // Transition c.number over 25 frames; nothing is drawn until maluj is called.
    f.Start(c.number, 25);
    for (int i = 0; i < 7; ++i) f.maluj();
    // Seven of 25 frames gives buffer 1 an alpha of 255 * 7 / 25 = 71.4, truncated to 71.
    EXPECT_EQ(game.video.screen2[1]->format->alpha, 71);
    // The moving picture's rectangle clipped to the screen. Case 3 at (116, -116) gives [116,0 ..
    // 320,124). The 116 is 160 - 44 and the 87 is 120 - 33.
    const Box expected{std::max(c.x, 0), std::max(c.y, 0), std::min(c.x + 320, 320), std::min(c.y + 240, 240)};
    EXPECT_EQ(litBox(game.video.screen), expected);

    // Calls 8 to 26 finish the transition; four white corners show the picture now covers the
    // whole screen at (0, 0).
    for (int i = 7; i < 26; ++i) f.maluj();
    EXPECT_EQ(f.finished, 1);
    for (int x : {0, 319})
        for (int y : {0, 239}) EXPECT_TRUE(isWhite(game.video.screen, x, y)) << x << "," << y;
}

// Numbers 2 to 13 are the slide transitions; a 0 offset means that axis does not move.
INSTANTIATE_TEST_SUITE_P(Fade, Slides,
                         ::testing::Values(SlideCase{2, 116, 116}, SlideCase{3, 116, -116},
                                           SlideCase{4, 116, -116}, SlideCase{5, -116, -116},
                                           SlideCase{6, 0, 116}, SlideCase{7, 0, -116},
                                           SlideCase{8, 116, 0}, SlideCase{9, -116, 0},
                                           SlideCase{10, 116, 87}, SlideCase{11, 116, -87},
                                           SlideCase{12, 87, -116}, SlideCase{13, -87, -116}));

struct ColourCase {
    int number;
    Uint8 r, g, b;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << "number " << c.number; }

class ColourFades : public ::testing::TestWithParam<ColourCase> {};

// A colour fade paints its colour over the new picture the caller saved in
// buffer 1, and the screen ends in that colour.
TEST_P(ColourFades, FillTheNewPictureAndEndInTheColour) {
    const ColourCase& c = GetParam();
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;
    f.Start(c.number, 25);

    // Start alone must already have painted buffer 1, before any maluj call.
    SDL_Surface* incoming = game.video.screen2[1];
    const Uint32 colour = SDL_MapRGB(incoming->format, c.r, c.g, c.b);
    int wrong = 0;
    for (int y = 0; y < incoming->h; ++y)
        for (int x = 0; x < incoming->w; ++x) {
            // Each row is found through pitch because rows can be padded. The read as Uint16
            // assumes buffer 1 is 16 bits deep.
            const Uint16 value = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(incoming->pixels) +
                                                                 y * incoming->pitch)[x];
            if (value != colour) ++wrong;
        }
    EXPECT_EQ(wrong, 0);

    for (int i = 0; i < 26; ++i) f.maluj();
    EXPECT_EQ(f.finished, 1);
    Uint8 r, g, b;
    Uint8 er, eg, eb;
    // The expected channels come from a round trip through the buffer's format, so precision lost
    // in a 16-bit pixel, such as for the greys 64, 128 and 192, does not fail the test.
    SDL_GetRGB(colour, incoming->format, &er, &eg, &eb);
    for (int x : {0, 319})
        for (int y : {0, 239}) {
            testing_support::readPixel(game.video.screen, x, y, r, g, b);
            EXPECT_EQ(r, er);
            EXPECT_EQ(g, eg);
            EXPECT_EQ(b, eb);
        }
}

// Numbers 14 to 24 are the colour transitions, each with the colour it must end in.
INSTANTIATE_TEST_SUITE_P(Fade, ColourFades,
                         ::testing::Values(ColourCase{14, 0, 0, 0}, ColourCase{15, 255, 0, 0},
                                           ColourCase{16, 0, 255, 0}, ColourCase{17, 0, 0, 255},
                                           ColourCase{18, 255, 255, 0}, ColourCase{19, 255, 0, 255},
                                           ColourCase{20, 255, 255, 255}, ColourCase{21, 0, 255, 255},
                                           ColourCase{22, 64, 64, 64}, ColourCase{23, 128, 128, 128},
                                           ColourCase{24, 192, 192, 192}));

TEST(Fade, ColourFadeBlendsTheOldPictureIntoTheColour) {
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;
    f.Start(15, 25);
    for (int i = 0; i < 13; ++i) f.maluj();  // alpha 132
    Uint8 r, g, b;
    testing_support::readPixel(game.video.screen, 50, 50, r, g, b);
    // The old picture is black and transition 15 is red, so after 13 of 25 frames red is near 255
    // * 13 / 25 = 132.6. The margin of 16 covers blend rounding and the red channel's precision.
    EXPECT_NEAR(r, 132, 16);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

// The fast colour fill must leave exactly the bytes a pixel-by-pixel fill
// with putPixel leaves, on any depth, with row padding and with fill sizes
// that differ from the surface's.
struct FillCase {
    // 8, 16 and 24 pick those depths; any other value makes a 32-bit surface with an alpha mask.
    int bits;
    int surfaceWidth, surfaceHeight;
    // The fill size may equal, exceed or be smaller than the surface, or be zero or negative.
    int fillWidth, fillHeight;
    Uint32 value;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.bits << " bits " << c.surfaceWidth << "x" << c.surfaceHeight << " filling " << c.fillWidth << "x"
         << c.fillHeight;
}

class ColourFill : public ::testing::TestWithParam<FillCase> {};

SDL_Surface* makeSurface(const FillCase& c) {
    SDL_Surface* s = nullptr;
    switch (c.bits) {
    case 8: s = SDL_CreateRGBSurface(SDL_SWSURFACE, c.surfaceWidth, c.surfaceHeight, 8, 0, 0, 0, 0); break;
    case 16:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, c.surfaceWidth, c.surfaceHeight, 16, 0xF800, 0x07E0, 0x001F, 0);
        break;
    case 24:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, c.surfaceWidth, c.surfaceHeight, 24, 0xFF0000, 0x00FF00,
                                 0x0000FF, 0);
        break;
    default:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, c.surfaceWidth, c.surfaceHeight, 32, 0xFF0000, 0x00FF00,
                                 0x0000FF, 0xFF000000);
        break;
    }
    // Every byte, row padding included, starts different from its neighbours
    // so that a byte written where it should not be shows.
    if (s) {
        Uint8* bytes = static_cast<Uint8*>(s->pixels);
        // Since 7 is odd and bytes wrap at 256, every byte differs from its neighbour by 7,
        // padding bytes included.
        for (size_t i = 0; i < static_cast<size_t>(s->pitch) * s->h; ++i) bytes[i] = static_cast<Uint8>(i * 7 + 3);
    }
    return s;
}

TEST_P(ColourFill, MatchesPixelByPixelPutPixel) {
    const FillCase& c = GetParam();
    SDL_Surface* fast = makeSurface(c);
    SDL_Surface* reference = makeSurface(c);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(reference, nullptr);
    // Equal pitches mean one memcmp over pitch * h compares the same layout on both surfaces.
    ASSERT_EQ(fast->pitch, reference->pitch);

    // For zero or negative sizes the reference loop runs no iterations, so fillWithColour must
    // leave every patterned byte untouched.
    fillWithColour(fast, c.fillWidth, c.fillHeight, c.value);
    for (int x = 0; x < c.fillWidth; ++x)
        for (int y = 0; y < c.fillHeight; ++y) putPixel(x, y, c.value, reference);

    const size_t bytes = static_cast<size_t>(fast->pitch) * fast->h;
    // Compares padding bytes too, so a write past a row's last pixel into padding fails the test.
    EXPECT_EQ(std::memcmp(fast->pixels, reference->pixels, bytes), 0);
    SDL_FreeSurface(fast);
    SDL_FreeSurface(reference);
}

// The cases cover odd widths that leave row padding, fills larger than the surface in one or both
// axes, zero and negative sizes, and values with bits above the pixel's width that both paths must
// treat alike.
INSTANTIATE_TEST_SUITE_P(Fade, ColourFill,
                         ::testing::Values(FillCase{16, 320, 240, 320, 240, 0xF800},
                                           FillCase{16, 251, 7, 251, 7, 0x12345},
                                           FillCase{16, 30, 20, 50, 40, 0xBEEF},
                                           FillCase{16, 30, 20, 11, 5, 0x07E0},
                                           FillCase{16, 30, 20, 0, 20, 0xFFFF},
                                           FillCase{16, 30, 20, -4, -4, 0xFFFF},
                                           FillCase{8, 33, 9, 33, 9, 0x1F7},
                                           FillCase{24, 17, 6, 17, 6, 0xABCDEF12},
                                           FillCase{24, 17, 6, 40, 3, 0x00C0FFEE},
                                           FillCase{32, 19, 4, 19, 4, 0x89ABCDEF}));

}  // namespace
