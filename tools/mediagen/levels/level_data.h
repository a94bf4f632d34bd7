#pragma once
// One level as the game stores it in data.lvl: seventeen slots (player start,
// exit, fourteen enemies, a spare) and a 16 x 16 grid of tile codes indexed
// [col][row]. Column 0 and row 0 are stored but never shown or entered.
#include <array>
#include <string>

namespace levelgen {

constexpr int kLevelCount = 100;
constexpr int kMazeSize = 15;   // visible columns and rows are 1..15
constexpr int kGridSize = 16;   // stored indexes 0..15
constexpr int kSlotCount = 17;
constexpr int kStartSlot = 0;
constexpr int kExitSlot = 1;
constexpr int kFirstEnemySlot = 2;
constexpr int kMaxEnemies = 14;
constexpr int kSpareSlot = 16;
constexpr int kEnemyKinds = 10;  // kinds 1..10; 0 marks an empty slot
constexpr int kFruitKinds = 16;  // kinds 0..15
constexpr int kFruitBase = 100;  // a fruit of kind k is stored as 100 + k
constexpr int kLoneWall = 16;    // a wall touching no other wall
constexpr int kMaxWordLength = 39;

struct Slot {
    int col = 0;
    int row = 0;
    int kind = 0;
    bool operator==(const Slot&) const = default;
};

using TileGrid = std::array<std::array<int, kGridSize>, kGridSize>;

struct CompiledLevel {
    std::string word;  // the level's name, one blank-free word
    std::array<Slot, kSlotCount> slots{};
    TileGrid tiles{};  // [col][row]

    // Same maze, same starts and same enemies; the name does not count.
    bool sameLayout(const CompiledLevel& other) const {
        return slots == other.slots && tiles == other.tiles;
    }
    const Slot& start() const { return slots[kStartSlot]; }
    const Slot& exit() const { return slots[kExitSlot]; }
};

inline bool isWallCode(int code) { return code >= 1 && code <= kLoneWall; }
inline bool isFruitCode(int code) { return code >= kFruitBase && code < kFruitBase + kFruitKinds; }
inline bool insideMaze(int col, int row) {
    return col >= 1 && col <= kMazeSize && row >= 1 && row <= kMazeSize;
}

}  // namespace levelgen
