#include "level_validator.h"

#include "maze_analysis.h"
#include "wall_codes.h"

namespace levelgen {

namespace {

std::string tileName(int col, int row) {
    return "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}

class Checker {
public:
    Checker(const CompiledLevel& level, int number) : level_(level), number_(number) {}

    std::vector<Issue> run() {
        checkWord();
        checkTiles();
        const bool startOk = checkPlace(level_.start(), "player start", IssueKind::StartOutside,
                                        IssueKind::StartInWall);
        const bool exitOk = checkPlace(level_.exit(), "exit", IssueKind::ExitOutside, IssueKind::ExitInWall);
        if (startOk && exitOk && level_.start().col == level_.exit().col && level_.start().row == level_.exit().row)
            add(IssueKind::ExitOnStart, "exit lies on the player start " + tileName(level_.exit().col, level_.exit().row));
        checkSpareSlots();
        if (!startOk) {
            checkEnemies(nullptr);
            return issues_;
        }
        const DistanceGrid fromStart = distancesFrom(level_, level_.start().col, level_.start().row);
        checkEnemies(&fromStart);
        checkReach(fromStart, exitOk);
        return issues_;
    }

private:
    void add(IssueKind kind, std::string message) { issues_.push_back({number_, kind, std::move(message)}); }

    void checkWord() {
        const std::string& word = level_.word;
        if (word.empty() || word.size() > static_cast<size_t>(kMaxWordLength) ||
            word.find_first_of(" \t\r\n") != std::string::npos)
            add(IssueKind::BadWord, "level name \"" + word + "\" is not one word of 1 to " +
                                        std::to_string(kMaxWordLength) + " characters");
    }

    void checkTiles() {
        const WallMap walls = wallsOf(level_.tiles);
        for (int col = 0; col < kGridSize; ++col) {
            for (int row = 0; row < kGridSize; ++row) {
                const int code = level_.tiles[col][row];
                if (!insideMaze(col, row)) {
                    if (code != 0)
                        add(IssueKind::BorderNotFloor, "tile " + tileName(col, row) + " outside the maze holds " +
                                                           std::to_string(code) + ", must be floor 0");
                } else if (code != 0 && !isWallCode(code) && !isFruitCode(code)) {
                    add(IssueKind::UnknownTileCode, "tile " + tileName(col, row) + " holds unknown code " +
                                                        std::to_string(code));
                } else if (isWallCode(code) && code != wallCodeAt(walls, col, row)) {
                    add(IssueKind::BadWallCode, "wall " + tileName(col, row) + " has code " + std::to_string(code) +
                                                    ", its neighbours give " +
                                                    std::to_string(wallCodeAt(walls, col, row)));
                }
            }
        }
    }

    bool checkPlace(const Slot& slot, const std::string& what, IssueKind outside, IssueKind inWall) {
        if (!insideMaze(slot.col, slot.row)) {
            add(outside, what + " " + tileName(slot.col, slot.row) + " is outside columns and rows 1..15");
            return false;
        }
        if (!isPassable(level_, slot.col, slot.row)) {
            add(inWall, what + " " + tileName(slot.col, slot.row) + " is inside a wall");
            return false;
        }
        return true;
    }

    void checkSpareSlots() {
        for (int s = kFirstEnemySlot; s < kSlotCount; ++s) {
            const Slot& slot = level_.slots[s];
            const bool unused = s == kSpareSlot || slot.kind == 0;
            if (unused && (slot.col != 0 || slot.row != 0 || slot.kind != 0))
                add(IssueKind::UnusedSlotNotEmpty, "unused slot " + std::to_string(s) + " holds " +
                                                       std::to_string(slot.col) + " " + std::to_string(slot.row) +
                                                       " " + std::to_string(slot.kind) + ", must be 0 0 0");
        }
    }

    void checkEnemies(const DistanceGrid* fromStart) {
        for (int s = kFirstEnemySlot; s < kFirstEnemySlot + kMaxEnemies; ++s) {
            const Slot& slot = level_.slots[s];
            if (slot.kind == 0) continue;
            const std::string what = "enemy in slot " + std::to_string(s);
            if (slot.kind < 0 || slot.kind > kEnemyKinds) {
                add(IssueKind::BadEnemyKind, what + " has kind " + std::to_string(slot.kind) + ", kinds are 1..10");
                continue;
            }
            if (!checkPlace(slot, what, IssueKind::EnemyOutside, IssueKind::EnemyInWall)) continue;
            if (passableNeighbours(level_, slot.col, slot.row) == 0) {
                add(IssueKind::EnemyEnclosed, what + " at " + tileName(slot.col, slot.row) + " has no way out");
                continue;
            }
            if (!fromStart) continue;
            const int steps = (*fromStart)[slot.col][slot.row];
            if (steps == kUnreachable)
                add(IssueKind::EnemyUnreachable, what + " at " + tileName(slot.col, slot.row) +
                                                     " can never reach the player");
            else if (steps <= kSafeStartSteps)
                add(IssueKind::EnemyNearStart, what + " at " + tileName(slot.col, slot.row) + " is only " +
                                                   std::to_string(steps) + (steps == 1 ? " step" : " steps") +
                                                   " from the player start");
        }
    }

    void checkReach(const DistanceGrid& fromStart, bool exitOk) {
        int fruits = 0;
        for (int col = 0; col < kGridSize; ++col) {
            for (int row = 0; row < kGridSize; ++row) {
                if (!isFruitCode(level_.tiles[col][row])) continue;
                ++fruits;
                // Fruits on the stored border were reported with the border.
                if (insideMaze(col, row) && fromStart[col][row] == kUnreachable)
                    add(IssueKind::FruitUnreachable, "fruit at " + tileName(col, row) + " cannot be reached");
            }
        }
        if (fruits == 0) add(IssueKind::NoFruit, "no fruit: the exit would open at once");
        if (exitOk && fromStart[level_.exit().col][level_.exit().row] == kUnreachable)
            add(IssueKind::ExitUnreachable, "exit " + tileName(level_.exit().col, level_.exit().row) +
                                                " cannot be reached");
    }

    const CompiledLevel& level_;
    int number_;
    std::vector<Issue> issues_;
};

}  // namespace

std::vector<Issue> validateLevel(const CompiledLevel& level, int number) { return Checker(level, number).run(); }

std::vector<Issue> validateLevelSet(const std::vector<CompiledLevel>& levels) {
    std::vector<Issue> issues;
    if (levels.size() != static_cast<size_t>(kLevelCount))
        issues.push_back({0, IssueKind::WrongLevelCount,
                          std::to_string(levels.size()) + " levels, the file needs " + std::to_string(kLevelCount)});
    for (size_t i = 0; i < levels.size(); ++i) {
        std::vector<Issue> own = validateLevel(levels[i], static_cast<int>(i) + 1);
        issues.insert(issues.end(), own.begin(), own.end());
        for (size_t j = 0; j < i; ++j) {
            if (levels[i].sameLayout(levels[j])) {
                issues.push_back({static_cast<int>(i) + 1, IssueKind::DuplicateLevel,
                                  "same maze, starts and enemies as level " + std::to_string(j + 1)});
                break;
            }
        }
    }
    return issues;
}

std::string describe(const Issue& issue) {
    return (issue.level ? "level " + std::to_string(issue.level) : std::string("level set")) + ": " + issue.message;
}

}  // namespace levelgen
