/*
 * Checks what the level compiler writes for each text cell: every wall tile holds the join mask of
 * its wall neighbours, or 16 when it has none, a fruit letter holds kFruitBase plus its index, and
 * the start, exit and digit enemies go into slots. Text rows and columns are 0-based, but the
 * compiled grid is 1-based and indexed [col][row], so text row 4, column 6 becomes tiles[7][5],
 * while column 0 and row 0 stay 0.
 */
#include <gtest/gtest.h>

#include "level_fixtures.h"
#include "wall_codes.h"

using namespace levelgen;

namespace {

// One expectation: the 1-based column and row of a wall tile in the compiled grid, the mask it
// should carry, and `what`, which labels a failure.
struct WallCase {
    const char* what;
    int col, row;
    int code;
};

// A plus, a lone block, a bar along the top edge and a corner piece; the codes
// are the join masks (1 up, 2 right, 4 down, 8 left), 16 for a lone wall.
TEST(WallCodes, FollowTheJoinMaskOfEachWall) {
    // Text row 4, column 6 is the plus's centre. It has walls above, right, below and left, so its
    // mask is 1 + 2 + 4 + 8 = 15.
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "###...........#",
        "..............#",
        "P..............",
        "......#........",
        ".....###.......",
        "......#........",
        "...............",
        "..#............",
        "...............",
        "..........##...",
        "..........#....",
        "...............",
        ".......a.......",
        "...............",
        "#.............E",
    });
    // Each arm of the plus joins only the centre, so it gets a single bit. The corner piece at
    // (11,10) has walls to its right and below, so it gets 2 + 4 = 6.
    const WallCase cases[] = {
        {"plus centre", 7, 5, 15},        {"plus top arm", 7, 4, 4},
        {"plus right arm", 8, 5, 8},      {"plus bottom arm", 7, 6, 1},
        {"plus left arm", 6, 5, 2},       {"lone block", 3, 8, 16},
        {"top-left corner of the bar", 1, 1, 2},  // nothing joins from outside the maze
        {"middle of the bar", 2, 1, 10},  {"end of the bar", 3, 1, 8},
        {"top-right edge", 15, 1, 4},     {"below it", 15, 2, 1},
        {"corner piece", 11, 10, 6},      {"corner's right", 12, 10, 8},
        {"corner's foot", 11, 11, 1},     {"bottom-left cell", 1, 15, 16},
    };
    // tiles is indexed column first, so c.col comes before c.row.
    for (const WallCase& c : cases) EXPECT_EQ(level.tiles[c.col][c.row], c.code) << c.what;
    // The 'a' in text row 12, column 7 lands at [8][13] as fruit index 0.
    EXPECT_EQ(level.tiles[8][13], kFruitBase + 0);
    // Row 0 and column 0 sit outside the 1-based maze, so all 2 * kGridSize of those tiles must
    // read 0.
    for (int i = 0; i < kGridSize; ++i) {
        EXPECT_EQ(level.tiles[0][i], 0) << "column 0 stays floor";
        EXPECT_EQ(level.tiles[i][0], 0) << "row 0 stays floor";
    }
}

// Start and exit take their fixed slots with 0 in the third field. Enemies fill slots from 2
// upwards in reading order, top row first and left to right within a row.
TEST(WallCodes, CompilerPlacesStartExitAndEnemiesInReadingOrder) {
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "P.............0",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        "..9............",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        "...............",
        "........a......",
        "4.............E",
    });
    EXPECT_EQ(level.slots[kStartSlot], (Slot{1, 1, 0}));
    EXPECT_EQ(level.slots[kExitSlot], (Slot{15, 15, 0}));
    // The digit '0' compiles to 10 in the third field, while '9' and '4' keep their own values.
    EXPECT_EQ(level.slots[2], (Slot{15, 1, 10}));
    EXPECT_EQ(level.slots[3], (Slot{3, 7, 9}));
    EXPECT_EQ(level.slots[4], (Slot{1, 15, 4}));
    // Every slot past the three enemies must stay equal to a default Slot.
    for (int s = 5; s < kSlotCount; ++s) EXPECT_EQ(level.slots[s], Slot{}) << "slot " << s;
}

}  // namespace
