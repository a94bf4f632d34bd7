#pragma once
// The rules every stored level must keep before it goes into data.lvl: what
// the game needs to run it at all, and what makes it fair to play.
#include <string>
#include <vector>

#include "level_data.h"

namespace levelgen {

enum class IssueKind {
    WrongLevelCount,    // the file holds other than 100 levels
    BadWord,            // level name empty, too long or not one word
    StartOutside,       // player start not in columns and rows 1..15
    StartInWall,
    ExitOutside,
    ExitInWall,
    ExitOnStart,        // the exit would open under the player's feet
    BadEnemyKind,       // a kind other than 0..10
    EnemyOutside,
    EnemyInWall,
    EnemyEnclosed,      // no passable neighbour: it could never choose a way
    EnemyUnreachable,   // it can never meet the player
    EnemyNearStart,     // within kSafeStartSteps steps of the player start
    UnusedSlotNotEmpty, // an empty enemy slot or the spare slot not 0 0 0
    BorderNotFloor,     // column 0 or row 0 holding anything but floor
    UnknownTileCode,    // neither floor 0, wall 1..16 nor fruit 100..115
    BadWallCode,        // wall code disagrees with its wall neighbours
    NoFruit,            // the exit would open at once
    FruitUnreachable,
    ExitUnreachable,
    DuplicateLevel,
};

struct Issue {
    int level = 0;  // 1-based level number, 0 for the whole set
    IssueKind kind{};
    std::string message;
};

// An enemy must need more than this many steps to reach the player start.
constexpr int kSafeStartSteps = 4;

std::vector<Issue> validateLevel(const CompiledLevel& level, int number);
// Every level on its own, then the count and no two levels alike.
std::vector<Issue> validateLevelSet(const std::vector<CompiledLevel>& levels);

std::string describe(const Issue& issue);  // "level 7: ..." for printing

}  // namespace levelgen
