#pragma once
// How every level starts: the one definition that setting up a level puts
// into the play state and a milestone save puts into the file.
#include "game/maze_rules.h"
#include "game/play_state.h"

// The level's maze (the frame of border cells empty) and its fruit count,
// every figure standing on its start tile, and the level's counters at nought.
// Record is the play state or a continue snapshot, which name these fields
// alike. Animation counters, the score, the lives and the skill carry over.
template <class Record>
void putLevelStart(const LevelRecord& level, Record& record) {
    record.lastFruitCode = 0;
    record.comboAward = 0;
    record.phaseTimer = 0;
    record.exitCountdown = 0;
    record.stepCount = 0;
    record.playFrames = 0;

    record.fruitsLeft = 0;
    for (auto& column : record.maze) {
        for (int& cell : column) cell = 0;
    }
    for (int col = 0; col < 16; ++col) {
        for (int row = 0; row < 16; ++row) {
            record.maze[col][row] = level.tiles[col][row];
            if (isFruit(level.tiles[col][row])) record.fruitsLeft += 1;
        }
    }

    Player& player = record.player;
    player.col = level.slots[0].col;
    player.row = level.slots[0].row;
    player.offsetX = 0;
    player.offsetY = 0;
    player.blink = 0;
    player.moveDir = directions::none.name;
    player.animDir = directions::none.name;

    for (int i = 0; i < EnemySlots; ++i) {
        Enemy& enemy = record.enemies[i];
        enemy.col = level.slots[i + 2].col;
        enemy.row = level.slots[i + 2].row;
        enemy.offsetX = 0.0f;
        enemy.offsetY = 0.0f;
        enemy.dir = directions::none.name;
    }
}
