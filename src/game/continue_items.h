#pragma once
// The items of the continue file, in the file's order: the one list that
// taking a snapshot of the play state, putting it back, writing, reading and
// checking a file all walk. Used by continue_file.cpp only.
#include <cstdio>
#include <string>

#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/maze_rules.h"
#include "game/start_levels.h"

namespace continue_items {

// The range of the skill tables.
constexpr float SlowestSpeed = 0.5f;
constexpr float FastestSpeed = 1.5f;
constexpr int LowestChase = 1;
constexpr int HighestChase = 9;
// Counters only ever grow by small steps; a ceiling far beyond any real game
// keeps a forged file from running them into overflow.
constexpr int CounterCeiling = 1000000000;

// Range checks, each naming the item on failure.
class Checker {
public:
    explicit Checker(std::string& error) : error_(error) {}
    bool within(const char* item, int value, int low, int high) {
        if (value >= low && value <= high) return true;
        error_ = std::string(item) + " " + std::to_string(value) + " is outside " + std::to_string(low) + "-" +
                 std::to_string(high);
        return false;
    }
    bool notNegative(const char* item, int value) {
        if (value < 0) {
            error_ = std::string(item) + " " + std::to_string(value) + " is negative";
            return false;
        }
        if (value > CounterCeiling) {
            error_ = std::string(item) + " " + std::to_string(value) + " is beyond any game";
            return false;
        }
        return true;
    }
    bool within(const char* item, float value, float low, float high) {
        if (value >= low && value <= high) return true;
        char text[64];
        std::snprintf(text, sizeof text, " %f is outside %f-%f", value, low, high);
        error_ = std::string(item) + text;
        return false;
    }
    bool direction(const char* item, const std::string& value) {
        if (isDirectionName(value)) return true;
        error_ = std::string(item) + " \"" + value.substr(0, 40) + "\" is not a direction";
        return false;
    }
    bool condition(bool ok, const std::string& what) {
        if (!ok) error_ = what;
        return ok;
    }

private:
    std::string& error_;
};

// What a check may look at besides the item itself.
struct CheckContext {
    Checker& check;
    const ContinueSnapshot& snap;
    int scale, fps;
    int tile() const { return TilePixels * scale; }
    // Whether the saved level has an enemy in slot i; an empty slot's figure
    // is never used, so only its direction is checked.
    bool slotUsed(int i) const {
        const int kind = game.play.levelStore[snap.levelIndex].slots[i + 2].kind;
        return kind >= 1 && kind <= EnemyKinds;
    }
};

// One item: its name in the reader's messages and in the checks' (the same
// but for the skill tables), where it lives in a record - the play state or a
// snapshot, which name their fields alike - and its check.
template <class Field, class Check>
struct Item {
    const char* name;
    const char* checkName;
    Field field;  // [](auto& record) -> auto& { return record.something; }
    Check check;  // (const CheckContext&, const char* checkName, value) -> bool
    // Checked ahead of the items before it (see walkItems), not in its place.
    bool checkedEarly = false;
};

template <class Field, class Check>
Item<Field, Check> item(const char* name, Field field, Check check) {
    return {name, name, field, check};
}
template <class Field, class Check>
Item<Field, Check> item(const char* name, const char* checkName, Field field, Check check) {
    return {name, checkName, field, check};
}

inline bool unchecked(const CheckContext&, const char*, int) { return true; }
inline bool notNegative(const CheckContext& c, const char* name, int value) { return c.check.notNegative(name, value); }
inline bool direction(const CheckContext& c, const char* name, const std::string& value) {
    return c.check.direction(name, value);
}
inline auto within(int low, int high) {
    return [low, high](const CheckContext& c, const char* name, int value) {
        return c.check.within(name, value, low, high);
    };
}
// The walk arrives only on an exact tile boundary, two pixels (times the
// scale) at a time: any other offset would walk the player off the maze.
inline bool playerOffset(const CheckContext& c, const char* name, int offset) {
    const int s = c.scale;
    if (!c.check.within(name, offset, -(c.tile() - 2 * s), c.tile() - 2 * s)) return false;
    return c.check.condition(offset % (2 * s) == 0,
                             std::string(name) + " " + std::to_string(offset) + " is not a whole step");
}

// Calls walk(item) for every item in the file's order; false as soon as one
// returns false. Checking looks at an enemy's direction, used slot or not,
// before the rest of it: walk.checkEarly(item) comes first for that.
template <class Walk>
bool walkItems(Walk& walk) {
    const auto walkOne = [&](const char* name, auto field, auto check) { return walk(item(name, field, check)); };
    if (!walkOne("level index", [](auto& r) -> auto& { return r.levelIndex; }, within(0, PlayableLevels - 1)) ||
        !walkOne("bonus life counter", [](auto& r) -> auto& { return r.bonusLifeCounter; }, within(0, 2)) ||
        !walkOne("last fruit code", [](auto& r) -> auto& { return r.lastFruitCode; },
                 [](const CheckContext& c, const char* name, int code) {
                     return c.check.condition(code == 0 || isFruit(code),
                                              std::string(name) + " " + std::to_string(code) + " is not a fruit");
                 }) ||
        !walkOne("combo award", [](auto& r) -> auto& { return r.comboAward; }, notNegative) ||
        !walkOne("phase timer", [](auto& r) -> auto& { return r.phaseTimer; }, notNegative) ||
        !walkOne("exit countdown", [](auto& r) -> auto& { return r.exitCountdown; },
                 [](const CheckContext& c, const char* name, int frames) {
                     return c.check.within(name, frames, 0, 10 * c.fps);
                 }) ||
        !walkOne("step count", [](auto& r) -> auto& { return r.stepCount; }, notNegative) ||
        !walkOne("play frames", [](auto& r) -> auto& { return r.playFrames; }, notNegative) ||
        !walkOne("fruits left", [](auto& r) -> auto& { return r.fruitsLeft; }, notNegative) ||
        !walkOne("score", [](auto& r) -> auto& { return r.score; }, notNegative) ||
        !walkOne("lives", [](auto& r) -> auto& { return r.lives; }, notNegative))
        return false;

    char name[64];
    for (int col = 0; col < 18; ++col) {
        for (int row = 0; row < 18; ++row) {
            std::snprintf(name, sizeof name, "maze cell (%d, %d)", col, row);
            if (!walk(item(name, [col, row](auto& r) -> auto& { return r.maze[col][row]; }, unchecked))) return false;
        }
    }

    for (int i = 0; i < EnemySlots; ++i) {
        // In a slot the level leaves empty only the direction is checked.
        char names[6][64];
        const char* const parts[6] = {"column", "row", "x offset", "y offset", "animation counter", "direction"};
        for (int n = 0; n < 6; ++n) std::snprintf(names[n], sizeof names[n], "enemy %d %s", i, parts[n]);
        const auto onTile = [i](const CheckContext& c, const char* name, int index) {
            return !c.slotUsed(i) || c.check.within(name, index, FirstMazeTile, LastMazeTile);
        };
        const auto offset = [i](const CheckContext& c, const char* name, float value) {
            const float tile = static_cast<float>(c.tile());
            return !c.slotUsed(i) || c.check.within(name, value, -tile, tile);
        };
        auto dir = item(names[5], [i](auto& r) -> auto& { return r.enemies[i].dir; }, direction);
        dir.checkedEarly = true;
        if (!walk.checkEarly(dir) ||
            !walk(item(names[0], [i](auto& r) -> auto& { return r.enemies[i].col; }, onTile)) ||
            !walk(item(names[1], [i](auto& r) -> auto& { return r.enemies[i].row; }, onTile)) ||
            !walk(item(names[2], [i](auto& r) -> auto& { return r.enemies[i].offsetX; }, offset)) ||
            !walk(item(names[3], [i](auto& r) -> auto& { return r.enemies[i].offsetY; }, offset)) ||
            !walk(item(names[4], [i](auto& r) -> auto& { return r.enemies[i].animCounter; },
                       [i](const CheckContext& c, const char* name, int count) {
                           return !c.slotUsed(i) || c.check.notNegative(name, count);
                       })) ||
            !walk(dir))
            return false;
    }

    for (int k = 0; k < EnemyKinds; ++k) {
        char speedName[64], speedCheck[64], chaseName[64], chaseCheck[64];
        std::snprintf(speedName, sizeof speedName, "enemy kind %d speed", k + 1);
        std::snprintf(speedCheck, sizeof speedCheck, "speed of enemy kind %d", k + 1);
        std::snprintf(chaseName, sizeof chaseName, "enemy kind %d chase chance", k + 1);
        std::snprintf(chaseCheck, sizeof chaseCheck, "chase chance of enemy kind %d", k + 1);
        if (!walk(item(speedName, speedCheck, [k](auto& r) -> auto& { return r.enemySpeed[k]; },
                       [](const CheckContext& c, const char* name, float speed) {
                           return c.check.within(name, speed, SlowestSpeed, FastestSpeed);
                       })) ||
            !walk(item(chaseName, chaseCheck, [k](auto& r) -> auto& { return r.chaseChance[k]; },
                       within(LowestChase, HighestChase))))
            return false;
    }

    return walkOne("player animation counter", [](auto& r) -> auto& { return r.player.animCounter; }, notNegative) &&
           walkOne("player frames per direction", [](auto& r) -> auto& { return r.player.framesPerDirection; },
                   within(1, 64)) &&
           walkOne("player column", [](auto& r) -> auto& { return r.player.col; },
                   within(FirstMazeTile, LastMazeTile)) &&
           walkOne("player row", [](auto& r) -> auto& { return r.player.row; },
                   within(FirstMazeTile, LastMazeTile)) &&
           walkOne("player x offset", [](auto& r) -> auto& { return r.player.offsetX; }, playerOffset) &&
           walkOne("player y offset", [](auto& r) -> auto& { return r.player.offsetY; }, playerOffset) &&
           walkOne("player blink", [](auto& r) -> auto& { return r.player.blink; },
                   [](const CheckContext& c, const char* name, int frames) {
                       return c.check.within(name, frames, 0, 4 * c.fps);
                   }) &&
           walkOne("player direction", [](auto& r) -> auto& { return r.player.moveDir; }, direction) &&
           walkOne("player animation direction", [](auto& r) -> auto& { return r.player.animDir; }, direction) &&
           walkOne("unlocked start levels", [](auto& r) -> auto& { return r.unlockedStarts; },
                   within(0, UnlockableStartLevels));
}

}  // namespace continue_items
