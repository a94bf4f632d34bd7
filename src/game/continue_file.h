#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "game/play_state.h"

// The continue file "cont.tll" in the media directory.

// Where the continue file lies.
std::string continueFilePath();
// A real file is under two kilobytes; anything far larger is not ours (nor
// is it a save a recording can hold).
constexpr size_t MaxContinueFileSize = 64 * 1024;

// A replay holds the save in memory: it begins as the one the recorded
// session began with and follows every save the replay makes, so that
// "Continue" finds what it found when the session was played, whatever lies
// in the media folder and whether writing there succeeds. The saves are
// written to the folder as well, unless the replay was asked to leave the
// folder alone.
struct HeldSave {
    bool exists = false;
    std::string text;
    bool writesToDisk = true;
};
// Null while a person plays.
extern HeldSave* heldSave;

bool continueFileExists();
// Sets up the saved level and applies the file; false (nothing applied) when
// the file is damaged.
bool loadContinueFile();
// Writes the whole play state; false (the previous file kept) when it fails.
bool writeContinueFile();
// At a milestone: saves the level now due (game.play.levelIndex) as it will
// start, with the current score, lives and unlocked start levels.
bool writeMilestoneContinueFile();

// Everything the continue file holds; the items and their order are listed
// in continue_items.h.
struct ContinueSnapshot {
    int levelIndex = 0;
    int bonusLifeCounter = 0;
    int lastFruitCode = 0;
    int comboAward = 0;
    int phaseTimer = 0;
    int exitCountdown = 0;
    int stepCount = 0;
    int playFrames = 0;
    int fruitsLeft = 0;
    int score = 0;
    int lives = 0;
    int maze[18][18] = {};
    Enemy enemies[EnemySlots];
    float enemySpeed[EnemyKinds] = {};
    int chaseChance[EnemyKinds] = {};
    Player player;
    int unlockedStarts = 0;
};

ContinueSnapshot snapshotOfPlay();
// The file's one line of text.
std::string formatContinueText(const ContinueSnapshot& snapshot);
// Reads and checks the text; on failure error names the first bad item.
bool parseContinueText(const std::string& text, ContinueSnapshot& snapshot, std::string& error);

// The steps of a save, replaceable so that a failure at each one can be tried
// (a recording's writer ends with the same sync, close and rename).
struct ContinueFileOps {
    FILE* (*open)(const char* path, const char* mode);
    size_t (*write)(const void* data, size_t size, size_t count, FILE* file);
    int (*flush)(FILE* file);
    int (*sync)(FILE* file);
    int (*close)(FILE* file);
    int (*rename)(const char* from, const char* to);
    int (*remove)(const char* path);
};
extern const ContinueFileOps defaultContinueFileOps;
// Writes text to path.new, flushed and synced, and renames it over path, so
// that path holds the old text or the new, never a part (the continue file,
// the records). Null when done; else the step that failed, with errno in
// reason, and no path.new left behind.
const char* replaceFileSafely(const std::string& path, const std::string& text, int& reason);
extern ContinueFileOps continueFileOps;
