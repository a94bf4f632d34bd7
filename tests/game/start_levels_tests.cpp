// The start-level menu's entries and the level a new game begins at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "game/start_levels.h"

namespace {

TEST(StartLevels, EachEntryStartsTheLevelItNames) {
    for (int entry = 0; entry < static_cast<int>(std::size(StartLevels)); ++entry) {
        // Each label begins with its level number. The choice ChosenStartLevel plus the entry's
        // position must give that level's index, one less.
        const int level = std::atoi(StartLevels[entry].label);
        EXPECT_EQ(startLevelIndexOfChoice(ChosenStartLevel + entry) + 1, level) << StartLevels[entry].label;
    }
}

TEST(StartLevels, AnythingElseStartsAtLevelOne) {
    // Values just below and just past that run, its negative and the others listed all give index
    // 0.
    for (int choice : {0, 1, chosen(0), chosen(5), ChosenStartLevel - 1, ChosenStartLevel + UnlockableStartLevels + 1,
                       -ChosenStartLevel}) {
        EXPECT_EQ(startLevelIndexOfChoice(choice), 0) << choice;
    }
}

}  // namespace
