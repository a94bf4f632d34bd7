/*
 * Tests the level checks: validateLevel on one compiled level and validateLevelSet on a whole set.
 * Most cases take the plain fixture, change one thing, and expect an issue of that kind among
 * whatever is reported, with every issue tagged with the level number passed in. Reachability is
 * checked on small levels made from rows. The set checks use 100 fixture copies whose start and
 * exit are moved so that no two are alike.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level_fixtures.h"
#include "level_validator.h"

using namespace levelgen;

namespace {

// Other issues may be reported alongside the expected one; only its presence is checked.
bool hasIssue(const std::vector<Issue>& issues, IssueKind kind) {
    for (const Issue& issue : issues)
        if (issue.kind == kind) return true;
    return false;
}

std::string listed(const std::vector<Issue>& issues) {
    std::string text;
    for (const Issue& issue : issues) text += describe(issue) + "\n";
    return text;
}

TEST(LevelValidator, AcceptsThePlainFixture) {
    // The plain fixture must give no issues at all. Each broken case below depends on this.
    const std::vector<Issue> issues = validateLevel(level_fixtures::validLevel(), 1);
    EXPECT_TRUE(issues.empty()) << listed(issues);
}

struct BrokenLevel {
    const char* what;
    std::function<void(CompiledLevel&)> breakIt;
    IssueKind expected;
};

// Each case breaks the plain fixture in one way, as a hand-edited data.lvl or
// a faulty compiler could. The fixture: start (1,1), exit (15,15), a walled
// room of cols 2-6 rows 2-5 with fruits at (3,3) and (4,3), enemies at (8,8)
// and (14,14), a wall cup around the fruit at (8,11).
TEST(LevelValidator, RejectsEachKindOfBrokenLevel) {
    // Tiles are indexed [column][row]. The door at (4,5) comes from the gap in source row 4. The
    // four wall cells on either side get new codes because they now join the closed door.
    auto sealRoomDoor = [](CompiledLevel& l) {
        // The room's only door is (4,5); closing it leaves its fruits out of reach.
        l.tiles[4][5] = 10;
        l.tiles[3][5] = 14;
        l.tiles[5][5] = 11;
        l.tiles[2][5] = 3;
        l.tiles[6][5] = 9;
    };
    // Map cells run from 1 to 15 in both directions, with column and row 0 as border; 16 is
    // outside. Slots are written as {x, y, kind}. Slots 2 and 3 hold the fixture's two enemies,
    // and slot 9 holds nothing. The "enemy next to the start" case puts an enemy two cells to the
    // right of the start at (1,1), and that already counts as near.
    const BrokenLevel cases[] = {
        {"fruit behind a sealed door", sealRoomDoor, IssueKind::FruitUnreachable},
        {"enemy inside a wall", [](CompiledLevel& l) { l.slots[2] = {2, 2, 3}; }, IssueKind::EnemyInWall},
        {"enemy walled in on all sides",
         [](CompiledLevel& l) {
             // The foot of the cup at (8,11), with its mouth and floor walled up.
             l.slots[2] = {8, 12, 1};
             l.tiles[8][11] = 5;
             l.tiles[8][13] = 16;
         },
         IssueKind::EnemyEnclosed},
        {"wall code that ignores a neighbour", [](CompiledLevel& l) { l.tiles[7][10] = 16; }, IssueKind::BadWallCode},
        {"wall code beyond 16", [](CompiledLevel& l) { l.tiles[7][10] = 17; }, IssueKind::UnknownTileCode},
        {"start in column 0", [](CompiledLevel& l) { l.slots[kStartSlot] = {0, 5, 0}; }, IssueKind::StartOutside},
        {"start below row 15", [](CompiledLevel& l) { l.slots[kStartSlot] = {5, 16, 0}; }, IssueKind::StartOutside},
        {"start inside a wall", [](CompiledLevel& l) { l.slots[kStartSlot] = {2, 2, 0}; }, IssueKind::StartInWall},
        {"exit outside", [](CompiledLevel& l) { l.slots[kExitSlot] = {16, 15, 0}; }, IssueKind::ExitOutside},
        {"exit on the start", [](CompiledLevel& l) { l.slots[kExitSlot] = {1, 1, 0}; }, IssueKind::ExitOnStart},
        {"enemy outside", [](CompiledLevel& l) { l.slots[3] = {14, 0, 2}; }, IssueKind::EnemyOutside},
        {"enemy kind 11", [](CompiledLevel& l) { l.slots[3].kind = 11; }, IssueKind::BadEnemyKind},
        {"enemy kind -1", [](CompiledLevel& l) { l.slots[3].kind = -1; }, IssueKind::BadEnemyKind},
        {"enemy next to the start", [](CompiledLevel& l) { l.slots[3] = {3, 1, 4}; }, IssueKind::EnemyNearStart},
        {"empty slot with a position", [](CompiledLevel& l) { l.slots[9] = {4, 4, 0}; },
         IssueKind::UnusedSlotNotEmpty},
        {"spare slot used", [](CompiledLevel& l) { l.slots[kSpareSlot] = {1, 2, 3}; },
         IssueKind::UnusedSlotNotEmpty},
        {"fruit in row 0", [](CompiledLevel& l) { l.tiles[5][0] = 101; }, IssueKind::BorderNotFloor},
        {"wall in column 0", [](CompiledLevel& l) { l.tiles[0][5] = 16; }, IssueKind::BorderNotFloor},
        {"unknown tile code", [](CompiledLevel& l) { l.tiles[10][10] = 50; }, IssueKind::UnknownTileCode},
        {"no fruit at all",
         [](CompiledLevel& l) {
             // The codes are changed in place, by reference, so every fruit tile becomes floor.
             for (auto& column : l.tiles)
                 for (int& code : column)
                     if (isFruitCode(code)) code = 0;
         },
         IssueKind::NoFruit},
        {"level name with a blank", [](CompiledLevel& l) { l.word = "two words"; }, IssueKind::BadWord},
        {"level name too long", [](CompiledLevel& l) { l.word = std::string(40, 'x'); }, IssueKind::BadWord},
    };
    // Each case breaks a fresh copy of the fixture and uses level number 4, to show that the
    // number is carried into every issue.
    for (const BrokenLevel& c : cases) {
        CompiledLevel level = level_fixtures::validLevel();
        c.breakIt(level);
        const std::vector<Issue> issues = validateLevel(level, 4);
        EXPECT_TRUE(hasIssue(issues, c.expected)) << c.what << " was not caught; found:\n" << listed(issues);
        for (const Issue& issue : issues) EXPECT_EQ(issue.level, 4) << c.what;
    }
}

// The exit at (15,15) is closed off by walls at (14,14), (15,14) and (14,15).
TEST(LevelValidator, ExitBehindWallsIsUnreachable) {
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "P..............", "...............", "...............", "...............", "...............",
        "...............", "......a........", "...............", "...............", "...............",
        "..........1....", "...............", "...............", ".............##", ".............#E",
    });
    const std::vector<Issue> issues = validateLevel(level, 1);
    EXPECT_TRUE(hasIssue(issues, IssueKind::ExitUnreachable)) << listed(issues);
}

// The '3' is compiled to (14,12) inside a pen walled on the left, top and bottom, with the right
// side at the map's edge. It has floor around it, so it can move but can never reach the player.
TEST(LevelValidator, EnemyShutAwayFromThePlayerIsFlagged) {
    const CompiledLevel level = level_fixtures::compiledFromRows({
        "P..............", "...............", "...............", "...............", "...............",
        "...............", "......a........", "...............", "...............", "...........####",
        "...........#...", "...........#.3.", "...........#...", "...........####", "..............E",
    });
    const std::vector<Issue> issues = validateLevel(level, 1);
    EXPECT_TRUE(hasIssue(issues, IssueKind::EnemyUnreachable)) << listed(issues);
    EXPECT_FALSE(hasIssue(issues, IssueKind::EnemyEnclosed)) << "it can still walk its pen";
}

TEST(LevelValidator, SetNeedsAHundredDistinctLevels) {
    std::vector<CompiledLevel> levels(kLevelCount, level_fixtures::validLevel());
    for (int i = 0; i < kLevelCount; ++i) {
        // The pair (start row 1+i/15, exit column 1+i%15) is different for every i from 0 to 99,
        // so no two levels match. Start rows run from 1 to 7 along floor column 1.
        levels[i].slots[kStartSlot] = {1, 1 + i / 15, 0};
        levels[i].slots[kExitSlot] = {1 + i % 15, 15, 0};
    }
    ASSERT_TRUE(validateLevelSet(levels).empty()) << listed(validateLevelSet(levels));
    // Level 31 repeats level 16 under another name.
    levels[30] = levels[15];
    levels[30].word = "Other_Name";

    std::vector<Issue> issues = validateLevelSet(levels);
    ASSERT_TRUE(hasIssue(issues, IssueKind::DuplicateLevel)) << listed(issues);
    for (const Issue& issue : issues) {
        if (issue.kind == IssueKind::DuplicateLevel) {
            EXPECT_EQ(describe(issue), "level 31: same maze, starts and enemies as level 16");
        }
    }

    // With 99 levels the set has the wrong count.
    levels.pop_back();
    issues = validateLevelSet(levels);
    EXPECT_TRUE(hasIssue(issues, IssueKind::WrongLevelCount));
}

}  // namespace
