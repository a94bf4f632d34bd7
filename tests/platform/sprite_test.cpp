/*
 * Tests the sprite class: loading BMP files written by the fixtures, colour keys, frame selection
 * with ChooseBlit, partial draws with BlitPart, alpha, truncation of positions, error messages
 * when there is no picture, and moving a sprite. Each test starts a headless screen and writes
 * pictures to a temporary directory. It draws at the sprite's x and y, then reads screen pixels
 * back. Pictures use a six-colour palette or a single true colour, so each drawn pixel shows where
 * it came from.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "game/game_context.h"
#include "platform/sprite.h"
#include "support/test_support.h"

using fixtures::Rgb;
using namespace testing_support;

namespace {

// The index order matters: sheet() fills frame k with index k, and index 3 is the border colour
// keyedPicture uses.
const std::vector<SDL_Color> Palette = {
    {0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {255, 0, 255, 0}, {0, 0, 255, 0}, {255, 255, 255, 0},
};

// Magenta (index 3) border round a red centre: the top-left pixel names the
// transparent colour.
int keyedPicture(int x, int y) { return x == 0 || y == 0 || x == 7 || y == 7 ? 3 : 1; }

// A 48 by 32 sheet of six 16 by 16 frames, frame k filled with palette index k.
int sheet(int x, int y) { return (y / 16) * 3 + x / 16; }

class Sprite : public testing::Test {
protected:
    void SetUp() override { startHeadless(); }
    TempDir media;
};

}  // namespace

TEST_F(Sprite, PalettedImageTakesItsColourKeyFromTheTopLeftPixel) {
    fixtures::saveBmp(fixtures::paletted(8, 8, Palette, keyedPicture), media.path() / "keyed.bmp");

    for (int colorKey : {1, 0, 2}) {
        SCOPED_TRACE(colorKey);
        sprite s;
        // The third Load argument selects keying. Only 1 makes the top-left colour transparent; 0
        // and 2 leave the magenta border drawn.
        ASSERT_EQ(s.Load(media.dir().c_str(), "keyed.bmp", colorKey, 0), 0);
        EXPECT_EQ(s.imageWidth, 8);
        // frameHeight starts at the image height.
        EXPECT_EQ(s.frameHeight, 8.0f);
        // After loading, the surface is held at 16 bits per pixel.
        EXPECT_EQ(s.surface->format->BitsPerPixel, 16);
        fixtures::clearScreen(0, 0, 255);
        s.x = 10;
        s.y = 20;
        s.Blit();
        // When keyed, the border lets the blue background through; otherwise it draws magenta.
        Rgb border = colorKey == 1 ? Rgb{0, 0, 255} : Rgb{255, 0, 255};
        EXPECT_EQ(fixtures::screenPixel(10, 20), border);
        EXPECT_EQ(fixtures::screenPixel(12, 22), (Rgb{255, 0, 0}));
    }
}

TEST_F(Sprite, TrueColourImageHasNoColourKey) {
    fixtures::saveBmp(fixtures::trueColour(4, 4, 255, 0, 255), media.path() / "plain.bmp");
    sprite s;
    ASSERT_EQ(s.Load(media.dir().c_str(), "plain.bmp", 1, 0), 0);
    // A true-colour image gets no key even with keying requested, so its magenta is drawn.
    EXPECT_EQ(s.surface->flags & SDL_SRCCOLORKEY, 0u);
    fixtures::clearScreen(0, 0, 0);
    s.Blit();
    EXPECT_EQ(fixtures::screenPixel(0, 0), (Rgb{255, 0, 255}));
}

TEST_F(Sprite, FailedLoadKeepsThePreviousPicture) {
    fixtures::saveBmp(fixtures::trueColour(6, 5, 0, 255, 0), media.path() / "green.bmp");
    sprite s;
    ASSERT_EQ(s.Load(media.dir().c_str(), "green.bmp", 0, 0), 0);
    testing::internal::CaptureStderr();
    // Load returns -1 on failure and leaves the earlier surface and width in place.
    EXPECT_EQ(s.Load(media.dir().c_str(), "missing.png", 0, 0), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message.rfind("Couldn't load missing.png: ", 0), 0u) << message;
    ASSERT_NE(s.surface, nullptr);
    EXPECT_EQ(s.imageWidth, 6);
    fixtures::clearScreen(0, 0, 0);
    s.Blit();
    EXPECT_EQ(fixtures::screenPixel(5, 4), (Rgb{0, 255, 0}));
}

TEST_F(Sprite, DrawingWithoutAPictureReports) {
    sprite s;
    struct Case {
        void (*draw)(sprite&);
        const char* message;
    } cases[] = {
        {[](sprite& t) { t.Blit(); }, "Blit error: sprite::Blit()\n"},
        {[](sprite& t) { t.ChooseBlit(0); }, "Blit error: sprite::ChooseBlit(int number)\n"},
        {[](sprite& t) { t.BlitPart(0, 0, 4, 4); },
         "Blit error: sprite::BlitPart(int x, int y, int x1, int y1)\n"},
        {[](sprite& t) { t.Alpha(10); }, "Alpha error: sprite::Alpha(int value)"},
        {[](sprite& t) { t.ChooseBlit(-1); }, ""},
    };
    // Each draw call on a sprite with no surface prints its own message. ChooseBlit(-1) prints
    // nothing, and the Alpha message ends without a newline.
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        c.draw(s);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
}

TEST_F(Sprite, ChooseBlitPicksFramesRowByRow) {
    fixtures::saveBmp(fixtures::paletted(48, 32, Palette, sheet), media.path() / "sheet.bmp");
    sprite s;
    ASSERT_EQ(s.Load(media.dir().c_str(), "sheet.bmp", 0, 0), 0);
    // Frames are 16 by 16 on a 48-pixel-wide sheet, three per row. For example, frame 4 is column
    // 1, row 1, and starts at (16,16).
    s.frameWidth = 16;
    s.frameHeight = 16;
    const Rgb colours[6] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 0, 255}, {0, 0, 255}, {255, 255, 255}};
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        fixtures::clearScreen(0, 128, 128);
        s.x = 100;
        s.y = 100;
        s.ChooseBlit(frame);
        EXPECT_EQ(fixtures::screenPixel(100, 100), colours[frame]);
        EXPECT_EQ(fixtures::screenPixel(115, 115), colours[frame]);
        // Exactly one frame is drawn.
        EXPECT_EQ(fixtures::screenPixel(116, 100), fixtures::screenPixel(99, 99));
        EXPECT_EQ(fixtures::screenPixel(100, 116), fixtures::screenPixel(99, 99));
    }
    // Frames past the last row lie outside the image: nothing drawn.
    fixtures::clearScreen(0, 128, 128);
    Rgb background = fixtures::screenPixel(0, 0);
    // Frame 6 would start at row 2, at y 32, which is below the 32-pixel-tall image.
    s.ChooseBlit(6);
    EXPECT_EQ(fixtures::screenPixel(100, 100), background);

    // A frame size that does not fit the image is a failed draw, not a crash.
    s.frameWidth = 0;
    testing::internal::CaptureStderr();
    s.ChooseBlit(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Blit error: sprite::ChooseBlit(int number)\n");
}

TEST_F(Sprite, PositionsAreCutTowardZero) {
    fixtures::saveBmp(fixtures::trueColour(2, 2, 255, 255, 255), media.path() / "dot.bmp");
    sprite s;
    ASSERT_EQ(s.Load(media.dir().c_str(), "dot.bmp", 0, 0), 0);
    fixtures::clearScreen(0, 0, 0);
    s.x = 10.9f;
    s.y = -0.5f;
    s.Blit();
    // x 10.9 becomes 10 and y -0.5 becomes 0, so the 2 by 2 dot covers x 10 to 11 and y 0 to 1.
    EXPECT_EQ(fixtures::screenPixel(10, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(fixtures::screenPixel(11, 1), (Rgb{255, 255, 255}));
    EXPECT_EQ(fixtures::screenPixel(12, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(9, 0), (Rgb{0, 0, 0}));
}

TEST_F(Sprite, BlitPartDrawsARectangleOfTheImage) {
    fixtures::saveBmp(fixtures::paletted(48, 32, Palette, sheet), media.path() / "sheet.bmp");
    sprite s;
    ASSERT_EQ(s.Load(media.dir().c_str(), "sheet.bmp", 0, 0), 0);
    fixtures::clearScreen(0, 0, 0);
    s.x = 5;
    s.y = 6;
    // The source covers x 14 to 17 and y 16 to 18. Columns 14 and 15 lie in frame 3 (magenta) and
    // 16 and 17 in frame 4 (blue), drawn at x 5 to 8 and y 6 to 8.
    s.BlitPart(14, 16, 4, 3);  // straddles frames 3 and 4
    EXPECT_EQ(fixtures::screenPixel(5, 6), (Rgb{255, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(6, 8), (Rgb{255, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(7, 6), (Rgb{0, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(8, 8), (Rgb{0, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(9, 6), (Rgb{0, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(5, 9), (Rgb{0, 0, 0}));
}

TEST_F(Sprite, AlphaUsesTheLowEightBits) {
    fixtures::saveBmp(fixtures::trueColour(2, 2, 255, 255, 255), media.path() / "dot.bmp");
    sprite s;
    ASSERT_EQ(s.Load(media.dir().c_str(), "dot.bmp", 0, 0), 0);
    // Only the value's low byte is kept, so 256 gives 0 and both 511 and -1 give 255. The alpha
    // flag is set every time.
    for (auto [value, alpha] : {std::pair{256, 0}, {511, 255}, {128, 128}, {-1, 255}}) {
        s.Alpha(value);
        EXPECT_EQ(s.surface->format->alpha, alpha) << value;
        EXPECT_NE(s.surface->flags & SDL_SRCALPHA, 0u);
    }
    s.Alpha(0);
    fixtures::clearScreen(0, 0, 0);
    // Alpha 0 leaves the white dot invisible on black.
    s.Blit();
    EXPECT_EQ(fixtures::screenPixel(0, 0), (Rgb{0, 0, 0}));
}

TEST_F(Sprite, MovingHandsThePictureOver) {
    fixtures::saveBmp(fixtures::trueColour(3, 3, 255, 0, 0), media.path() / "red.bmp");
    sprite a;
    ASSERT_EQ(a.Load(media.dir().c_str(), "red.bmp", 0, 0), 0);
    SDL_Surface* picture = a.surface;
    sprite b(std::move(a));
    // The moved-from sprite's surface becomes null, while the picture and its width go to the
    // target.
    EXPECT_EQ(a.surface, nullptr);
    EXPECT_EQ(b.surface, picture);
    sprite c;
    c = std::move(b);
    EXPECT_EQ(c.surface, picture);
    EXPECT_EQ(c.imageWidth, 3);
}
