// The maze's vocabulary: every place that walks, turns, reverses or saves a
// direction reads this one table, so its rows must agree with each other.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/maze_rules.h"

namespace {

TEST(DirectionTable, EveryWayReversesOntoItsOpposite) {
    for (const Direction* way : WalkingDirections) {
        const Direction& back = directionNamed(way->opposite);
        EXPECT_EQ(back.dCol, -way->dCol) << way->name;
        EXPECT_EQ(back.dRow, -way->dRow) << way->name;
        EXPECT_STREQ(back.opposite, way->name);
        EXPECT_EQ(std::abs(way->dCol) + std::abs(way->dRow), 1) << way->name;
    }
}

TEST(DirectionTable, EachWayHasItsOwnAnimationRow) {
    bool rowUsed[4] = {};
    for (const Direction* way : WalkingDirections) {
        ASSERT_GE(way->sheetRow, 0) << way->name;
        ASSERT_LT(way->sheetRow, 4) << way->name;
        EXPECT_FALSE(rowUsed[way->sheetRow]) << way->name;
        rowUsed[way->sheetRow] = true;
    }
    EXPECT_LT(directions::none.sheetRow, 0);
}

TEST(DirectionTable, NamesAreTheWordsOfTheContinueFile) {
    struct Case {
        const char* word;
        bool direction;
        int dCol, dRow;
    };
    const Case cases[] = {
        {"none", true, 0, 0},    {"left", true, -1, 0},   {"right", true, 1, 0}, {"up", true, 0, -1},
        {"down", true, 0, 1},    {"Left", false, 0, 0},   {"", false, 0, 0},     {"upward", false, 0, 0},
        {"lewo", false, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDirectionName(c.word), c.direction) << c.word;
        const Direction& way = directionNamed(c.word);
        EXPECT_EQ(way.dCol, c.dCol) << c.word;
        EXPECT_EQ(way.dRow, c.dRow) << c.word;
        if (c.direction) EXPECT_STREQ(way.name, c.word);
        else EXPECT_STREQ(way.name, "none");
    }
}

TEST(TileCodes, WallsFruitsAndFloor) {
    for (int code = -2; code <= 120; ++code) {
        const bool wall = code >= 1 && code <= 16;
        const bool fruit = code >= 100 && code <= 115;
        EXPECT_EQ(isWall(code), wall) << code;
        EXPECT_EQ(isFruit(code), fruit) << code;
    }
    EXPECT_EQ(fruitKind(100), 0);
    EXPECT_EQ(fruitKind(115), 15);
}

}  // namespace
