#pragma once
// The characters of a level map in the readable sources under levels/.
#include "level_data.h"

namespace levelgen {

constexpr char kWallChar = '#';
constexpr char kFloorChar = '.';
constexpr char kStartChar = 'P';
constexpr char kExitChar = 'E';
constexpr char kFirstFruitChar = 'a';  // 'a'..'p' are fruit kinds 0..15
constexpr char kCommentChar = ';';

inline bool isFruitChar(char c) { return c >= kFirstFruitChar && c < kFirstFruitChar + kFruitKinds; }
inline int fruitKindOf(char c) { return c - kFirstFruitChar; }
inline char fruitChar(int kind) { return static_cast<char>(kFirstFruitChar + kind); }

// Enemy kinds 1..9 are their digit; kind 10 is written '0'.
inline bool isEnemyChar(char c) { return c >= '0' && c <= '9'; }
inline int enemyKindOf(char c) { return c == '0' ? 10 : c - '0'; }
inline char enemyChar(int kind) { return kind == 10 ? '0' : static_cast<char>('0' + kind); }

inline bool isMapChar(char c) {
    return c == kWallChar || c == kFloorChar || c == kStartChar || c == kExitChar ||
           isFruitChar(c) || isEnemyChar(c);
}

}  // namespace levelgen
