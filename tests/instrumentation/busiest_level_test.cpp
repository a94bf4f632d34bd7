// The level the driver and the benchmarks measure: the first with the most
// enemies, the last level left out.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/game_context.h"
#include "game/level_setup.h"
#include "instrumentation/busiest_level.h"

namespace {

// Level index and the kinds of the enemies placed in it.
using Placement = std::pair<int, std::vector<int>>;

void placeEnemies(const std::vector<Placement>& placements) {
    resetGameContext();
    for (LevelRecord& level : game.play.levelStore) level = LevelRecord{};
    for (const auto& [index, kinds] : placements) {
        for (size_t i = 0; i < kinds.size(); ++i) game.play.levelStore[index].slots[i + 2].kind = kinds[i];
    }
}

TEST(BusiestLevel, TheFirstLevelWithTheMostEnemies) {
    struct Case {
        const char* name;
        std::vector<Placement> placements;
        int busiest;
        int enemies;
    } cases[] = {
        {"no enemies anywhere", {}, 0, 0},
        {"one level with enemies", {{12, {1, 2, 3}}}, 12, 3},
        {"a tie goes to the first", {{20, {1, 1, 1, 1, 1}}, {8, {4, 5, 6, 7, 8}}, {40, {1, 2, 3, 4}}}, 8, 5},
        {"the last level left out", {{PlayableLevels - 1, std::vector<int>(EnemySlots, 3)}, {3, {2}}}, 3, 1},
        {"slots of no kind count for nothing", {{5, {0, EnemyKinds + 1, -1, 10}}, {6, {1, 1}}}, 6, 2},
        {"every slot filled", {{33, std::vector<int>(EnemySlots, EnemyKinds)}, {2, {9}}}, 33, EnemySlots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeEnemies(c.placements);
        EXPECT_EQ(instrumentation::busiestLevel(), c.busiest);
        EXPECT_EQ(instrumentation::enemiesIn(c.busiest), c.enemies);
    }
}

}  // namespace
