#pragma once
#include <string>
#include <vector>

#include "effects/particles.h"
#include "platform/sound.h"
#include "platform/sprite.h"

struct LevelSlot {
    int col = 0, row = 0, kind = 0;
};

// One stored level: slot 0 player start, 1 exit, 2..15 enemies, 16 spare;
// tiles indexed [col][row].
struct LevelRecord {
    LevelSlot slots[17];
    int tiles[16][16] = {};
};

struct Player {
    int animCounter = 0;
    int framesPerDirection = 4;
    int col = 0, row = 0;
    int offsetX = 0, offsetY = 0;
    int blink = 0;
    std::string moveDir = "none";
    std::string animDir = "none";
};

struct Enemy {
    int col = 0, row = 0;
    float offsetX = 0, offsetY = 0;
    int animCounter = 0;
    std::string dir = "none";
};

struct ScorePopup {
    float x = 0, y = 0;
    int alpha = 150;
    int value = 0;
};

constexpr int EnemySlots = 14;
constexpr int EnemyKinds = 10;

// Everything a game in progress keeps.
struct PlayState {
    static constexpr int LevelCount = 100;
    std::vector<LevelRecord> levelStore = std::vector<LevelRecord>(LevelCount);

    int levelIndex = 0;
    int maze[18][18] = {};
    int wallVariant[18][18] = {};
    int fruitsLeft = 0;

    Player player;
    Enemy enemies[EnemySlots];
    float enemySpeed[EnemyKinds] = {0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f};
    int chaseChance[EnemyKinds] = {1, 2, 3, 8, 3, 5, 7, 9, 2, 7};

    int score = 0;
    int lives = 0;
    int bonusLifeCounter = 0;
    int unlockedStarts = 0;
    int lastFruitCode = 0;
    int comboAward = 0;
    int stepCount = 0;
    int playFrames = 0;
    int phaseTimer = 0;
    int exitCountdown = 0;
    bool quitQuestionOpen = false;
    // The window lost the focus (or the pad went) during a game: the quit
    // question opens at the first moment it can, so the game stands still.
    bool pauseWanted = false;

    // Newest last; capacity is kept between levels.
    std::vector<ScorePopup> scorePopups;

    ParticleEmitter exitSmoke;
    ParticleEmitter streams[2];
    ParticleEmitter playerSparkle;
    EffectSlot enemyEffects[EnemySlots];
};
