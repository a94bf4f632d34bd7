/*
 * Checks two shared helpers: numberText, which writes decimal text into one reused buffer, and
 * boxesOverlap, which counts boxes that only meet at an edge as overlapping.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/game_context.h"
#include "game/shared_helpers.h"

TEST(NumberText, WritesDecimalTextIntoOneSharedBuffer) {
    const char* first = numberText(-5);
    EXPECT_STREQ(first, "-5");
    const char* second = numberText(1234);
    // Both calls return the same buffer, so a later call rewrites text an earlier caller still
    // holds.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "1234");
    EXPECT_STREQ(numberText(INT_MIN), "-2147483648");
    EXPECT_STREQ(numberText(0), "0");
}

TEST(BoxesOverlap, EdgesCount) {
    struct Case {
        int x2, y2;
        bool overlap;
    } cases[] = {
        {12, 0, true},   {13, 0, false}, {-12, 0, true}, {-13, 0, false},
        {0, 12, true},   {0, 13, false}, {0, -12, true}, {0, -13, false},
        {12, 12, true},  {5, 5, true},   {12, 13, false},
    };
    // Two 12-wide boxes 12 apart share an edge and overlap; 13 apart they do not.
    for (const Case& c : cases)
        EXPECT_EQ(boxesOverlap(0, 0, 12, 12, c.x2, c.y2, 12, 12), c.overlap) << c.x2 << "," << c.y2;
    // A box inside a bigger one.
    EXPECT_TRUE(boxesOverlap(0, 0, 100, 100, 40, 40, 2, 2));
    EXPECT_TRUE(boxesOverlap(40, 40, 2, 2, 0, 0, 100, 100));
}
