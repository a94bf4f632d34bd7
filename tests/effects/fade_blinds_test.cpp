/*
 * Checks the blinds transitions, numbers 25 to 32: Start picks kind 9 with a strip count and size,
 * and each maluj call then opens every strip by the listed amount over the new white picture.
 * Lines not yet opened keep the screen's blue, and the call that ends the list is the one that
 * sets finished.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/fade.h"
#include "effects/fade_fixture.h"
#include "game/game_context.h"

using namespace fade_testing;

namespace {

// Numbers 25 to 28 make 20 strips and 29 to 32 make 40; the strip size is the extent divided by
// the count, rounded up (250 / 40 gives 7). opened has one entry per maluj call.
struct BlindsCase {
    const char* name;
    int number;
    int width, height;
    int frames;
    int strips;
    int stripSize;
    std::vector<int> opened;  // opened part of every strip after each call
};

// Names a failing case by its name, not by a dump of its bytes.
void PrintTo(const BlindsCase& c, std::ostream* out) { *out << c.name; }

class Blinds : public ::testing::TestWithParam<BlindsCase> {};

// The eight numbers go in pairs: 25 and 26 rows, 27 and 28 columns, 29 and 30 rows, 31 and 32
// columns. The odd member of each pair counts from the far edge; for 30 the offset is 5, and 5 % 4
// = 1 gives rows, 5 % 2 = 1 gives from the bottom.
bool horizontal(int number) { return (number - 25) % 4 < 2; }
bool countedFromTheEnd(int number) { return (number - 25) % 2 == 1; }

// Whether the strip that covers line `line` (a row for horizontal strips, a
// column for vertical ones) has opened over it.
bool lineOpened(const BlindsCase& c, int line, int opened) {
    const int extent = horizontal(c.number) ? c.height : c.width;
    const int fromStart = countedFromTheEnd(c.number) ? extent - 1 - line : line;
    // On 250 rows with strips of 7, counted up, row 249 is 0 from the start and opens with the
    // first row of its strip; row 0 is 249 from the start, 249 % 7 = 4, so it needs an opened part
    // of 5.
    return fromStart % c.stripSize < opened;
}

// Each strip opens by the same amount every frame; what is not yet opened
// keeps whatever the screen showed (blue here), not the old picture (black).
TEST_P(Blinds, StripsOpenOverTheScreen) {
    const BlindsCase& c = GetParam();
    prepareBlackToWhite(c.width, c.height);
    fillSurface(game.video.screen, 0, 0, 255);
    fade& f = game.fader;
    f.Start(c.number, c.frames);
    EXPECT_EQ(f.fadeKind, 9);
    EXPECT_EQ(f.paramP, c.strips);
    EXPECT_EQ(f.paramQ, c.stripSize);

    for (size_t call = 0; call < c.opened.size(); ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call + 1);
        f.maluj();
        EXPECT_EQ(f.finished, call + 1 == c.opened.size() ? 1 : 0);
        const int extent = horizontal(c.number) ? c.height : c.width;
        int mismatches = 0;
        for (int line = 0; line < extent; ++line) {
            const int x = horizontal(c.number) ? c.width / 2 : line;
            const int y = horizontal(c.number) ? line : c.height / 2;
            const bool white = isWhite(game.video.screen, x, y);
            Uint8 r, g, b;
            testing_support::readPixel(game.video.screen, x, y, r, g, b);
            const bool blue = r == 0 && g == 0 && b == 255;
            const bool expected = lineOpened(c, line, c.opened[call]);
            // Each line must be exactly one of white (opened) or blue (not yet opened); a line
            // showing both or neither counts as wrong.
            if (white != expected || blue == expected) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0);
    }
    // Once finished, the corners are white too, including the part past a last strip that overruns
    // the screen.
    for (int x : {0, c.width - 1})
        for (int y : {0, c.height - 1}) EXPECT_TRUE(isWhite(game.video.screen, x, y)) << x << "," << y;
}

// Each opened list follows stripSize times the call number divided by frames, rounded down: 7 × 4
// / 25 = 1.12 gives 1, and a repeated final value comes from the call after the last frame.
INSTANTIATE_TEST_SUITE_P(
    Fade, Blinds,
    ::testing::Values(
        BlindsCase{"Forty_rows_down", 29, 320, 240, 25, 40, 6,
                   {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6}},
        BlindsCase{"Forty_rows_up", 30, 320, 240, 25, 40, 6,
                   {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6}},
        BlindsCase{"Forty_columns_right", 31, 320, 240, 25, 40, 8,
                   {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8}},
        BlindsCase{"Forty_columns_left", 32, 320, 240, 25, 40, 8,
                   {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8}},
        // 250 / 40 is not whole: strips of 7, the last ones past the bottom.
        BlindsCase{"Rows_down_on_250_lines", 29, 320, 250, 25, 40, 7,
                   {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7}},
        BlindsCase{"Rows_up_on_250_lines", 30, 320, 250, 25, 40, 7,
                   {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7}},
        BlindsCase{"Twenty_rows_down", 25, 320, 240, 12, 20, 12,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}},
        BlindsCase{"Twenty_rows_up", 26, 320, 240, 12, 20, 12,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}},
        BlindsCase{"Twenty_columns_right", 27, 320, 240, 16, 20, 16,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}},
        BlindsCase{"Twenty_columns_left", 28, 320, 240, 16, 20, 16,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}}),
    [](const testing::TestParamInfo<BlindsCase>& info) { return std::string(info.param.name); });

}  // namespace
