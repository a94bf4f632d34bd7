#include <gtest/gtest.h>

#include "level_fixtures.h"
#include "level_validator.h"
#include "maze_analysis.h"

using namespace levelgen;

namespace {

TEST(MazeAnalysis, WalkOverEveryFruitToTheExit) {
    // Fruits at both ends of the top corridor: out to one end, back past the
    // start to the other, then down to the exit.
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "a.....P.......b", "##############.", "E..............", "###############", "...............",
        "...............", "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............", "...............",
    });
    const WalkLength walk = shortestWalk(level);
    EXPECT_TRUE(walk.exact);
    // Left end first: 6 + 14 + 2 + 14 = 36; right end first would be 8 + 14 + ... longer.
    EXPECT_EQ(walk.steps, 36);
}

TEST(MazeAnalysis, ManyFruitsAreEstimatedAndStillFindTheSnake) {
    // Two full rows of fruit: the best walk snakes along them, 14 + 1 + 14 + 1.
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "Paaaaaaaaaaaaaa", "bbbbbbbbbbbbbbb", "E..............", "...............", "...............",
        "...............", "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............", "...............",
    });
    const WalkLength walk = shortestWalk(level);
    EXPECT_FALSE(walk.exact);
    EXPECT_EQ(walk.steps, 30);
}

TEST(MazeAnalysis, CountsPassableCellsAndDeadEnds) {
    // A comb: three teeth hanging from a corridor, the rest walled.
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "P.....E#######a", ".#.#.##########", ".#.#.##########", "###############", "###############",
        "###############", "###############", "###############", "###############", "###############",
        "###############", "###############", "###############", "###############", "###############",
    });
    // Row 1: 7 cells (the fruit at column 15 stands alone); teeth at columns 1, 3 and 5, two deep.
    EXPECT_EQ(passableCellCount(level), 7 + 1 + 6);
    // The three tooth tips, the exit's end of the corridor, and nothing for the lone fruit cell.
    EXPECT_EQ(deadEndCount(level), 4);
    EXPECT_EQ(shortestWalk(level).steps, kUnreachable);
    const DistanceGrid dist = distancesFrom(level, 1, 1);
    EXPECT_EQ(dist[5][3], 6);
    EXPECT_EQ(dist[15][1], kUnreachable);
    EXPECT_EQ(dist[0][1], kUnreachable) << "column 0 is never entered";
}

TEST(MazeAnalysis, FairStartCountsStepsNotDistance) {
    CompiledLevel level = level_fixtures::validLevel();
    auto nearStart = [&](Slot enemy) {
        level.slots[3] = enemy;
        for (const Issue& issue : validateLevel(level, 1))
            if (issue.kind == IssueKind::EnemyNearStart) return true;
        return false;
    };
    EXPECT_TRUE(nearStart({5, 1, 1})) << "four steps along the top row";
    EXPECT_FALSE(nearStart({6, 1, 1})) << "five steps";
    // (2,3) is two tiles below the start in a straight line, but behind the
    // room's wall: the walk round through its door is long.
    EXPECT_FALSE(nearStart({3, 4, 1}));
}

}  // namespace
