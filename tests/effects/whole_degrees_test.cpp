/*
 * Tests directionOfDegrees, which maps a whole number of degrees to a UnitDirection from a table.
 * The tests check the quarter turns, that angles far outside the table come back by whole turns,
 * and that emitOne stores exactly the table's values in particles. On glibc, a further test checks
 * that every entry equals the C library's float sine and cosine. Comparisons go through the raw
 * bits, so values must be identical and not just close.
 */
#include "effects/whole_degrees.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "effects/particles.h"

namespace {

// Compares floats by their bits, so any rounding difference fails and -0.0 differs from 0.0.
uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

TEST(WholeDegrees, GivesTheRightQuarterTurns) {
    struct Case {
        int degrees;
        float x, y;
    };
    // x is the sine and y the cosine: 0 degrees points down and -90 left.
    for (const Case& c : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{270, -1, 0}, Case{-90, -1, 0}}) {
        const UnitDirection d = directionOfDegrees(c.degrees);
        EXPECT_NEAR(d.x, c.x, 1e-6) << c.degrees;
        EXPECT_NEAR(d.y, c.y, 1e-6) << c.degrees;
    }
}

TEST(WholeDegrees, AnglesBeyondTheTableComeBackByWholeTurns) {
    struct Case {
        int degrees, sameAs;
    };
    // The angle is folded back to an angle inside the table, e.g. 1081 to 361 and -1000 to -280.
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an int
    // literal, and its % 360 is negative since C++ truncates toward zero.
    for (const Case& c : {Case{721, 361}, Case{1080, 720}, Case{1081, 721 - 360}, Case{-361, -1}, Case{-1000, -280},
                          Case{2147483647, 2147483647 % 360 + 360}, Case{-2147483647 - 1, (-2147483647 - 1) % 360}}) {
        const UnitDirection d = directionOfDegrees(c.degrees);
        const UnitDirection same = directionOfDegrees(c.sameAs);
        EXPECT_EQ(bits(d.x), bits(same.x)) << c.degrees;
        EXPECT_EQ(bits(d.y), bits(same.y)) << c.degrees;
    }
}

TEST(WholeDegrees, ParticlesFlyAlongTheTable) {
    ParticleEmitter e;
    e.reset();
    e.spreadX = 1;
    e.spreadY = 1;
    // reset leaves directionSpread 0, so each particle flies exactly at the set angle, including
    // angles that are not quarter turns.
    for (int degrees : {13, 19, 22, 103, 188, -179}) {
        e.direction = degrees;
        e.particles.clear();
        e.emitOne();
        const UnitDirection d = directionOfDegrees(degrees);
        EXPECT_EQ(bits(e.particles.back().dirX), bits(d.x)) << degrees;
        EXPECT_EQ(bits(e.particles.back().dirY), bits(d.y)) << degrees;
    }
}

#ifdef __GLIBC__
// The table is glibc's sinf and cosf of the angle as the particles once
// computed it; on glibc every entry must be the C library's own value.
TEST(WholeDegrees, TableIsTheCLibrarysSineAndCosineOnGlibc) {
    for (int degrees = FirstWholeDegree; degrees <= LastWholeDegree; ++degrees) {
        // The radians are computed as in emitOne's conversion; std::sin and std::cos on a float
        // use the float overloads.
        const float radians = static_cast<float>(degrees) * 0.017453292f;
        const UnitDirection d = directionOfDegrees(degrees);
        EXPECT_EQ(bits(d.x), bits(std::sin(radians))) << degrees << " degrees: " << std::sin(radians);
        EXPECT_EQ(bits(d.y), bits(std::cos(radians))) << degrees << " degrees: " << std::cos(radians);
    }
}
#endif

}  // namespace
