// The continue file: one line of text holding a whole game in progress, plus
// the unlocked start levels that outlive every game.
//
// A save never destroys the previous one: it is written beside it and renamed
// over it only once it is safely on disk. A load reads and checks the whole
// file before any of it touches the game, so a damaged file is ignored as a
// whole and left where it is for the player to look at.
#include "game/continue_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <utility>

#include "core/game_context.h"
#include "game/continue_scale.h"
#include "game/level_setup.h"
#include "game/maze_rules.h"
#include "game/statistics.h"
#include "game/token_reader.h"

namespace {

constexpr const char* FileName = "cont.tll";
// A real file is under two kilobytes; anything far larger is not ours.
constexpr size_t MaxFileSize = 64 * 1024;
// Words are read into a 250-byte buffer.
constexpr size_t MaxWordLength = 249;
// The range of the skill tables.
constexpr float SlowestSpeed = 0.5f;
constexpr float FastestSpeed = 1.5f;
constexpr int LowestChase = 1;
constexpr int HighestChase = 9;
// Counters only ever grow by small steps; a ceiling far beyond any real game
// keeps a forged file from running them into overflow.
constexpr int CounterCeiling = 1000000000;

std::string continuePath() {
    return (game.saveDirString.empty() ? game.mediaDirString : game.saveDirString) + FileName;
}

void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string& out, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length > 0) out.append(buffer, std::min(static_cast<size_t>(length), sizeof buffer - 1));
}

int syncFile(FILE* file) { return fsync(fileno(file)); }

// Walks the items of the file in order, remembering what is being read so
// that a failure can say which item it was.
class ItemReader {
public:
    ItemReader(const std::string& text, std::string& error) : tokens_(text), error_(error) {}

    bool integer(const char* item, int& value) {
        if (!nextToken(item)) return false;
        if (!parseInt(token_, value)) return fail(item, "is not a whole number");
        return true;
    }
    bool number(const char* item, float& value) {
        if (!nextToken(item)) return false;
        if (!parseFloat(token_, value)) return fail(item, "is not a number");
        return true;
    }
    bool word(const char* item, std::string& value) {
        if (!nextToken(item)) return false;
        if (token_.size() > MaxWordLength) {
            error_ = std::string(item) + " is a word longer than 249 characters";
            return false;
        }
        value = token_;
        return true;
    }
    bool finished() {
        if (tokens_.atEnd()) return true;
        error_ = "unexpected text after the last item";
        return false;
    }

private:
    bool nextToken(const char* item) {
        if (tokens_.next(token_)) return true;
        error_ = std::string("the file ends before ") + item;
        return false;
    }
    bool fail(const char* item, const char* what) {
        error_ = std::string(item) + " \"" + token_.substr(0, 40) + "\" " + what;
        return false;
    }
    TokenReader tokens_;
    std::string& error_;
    std::string token_;
};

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

// A save made as a level ends may hold that level's enemies under the next
// level's index. A slot empty in the finished level keeps whatever tile the
// level data gave it, standing still; when the next level puts an enemy in
// that slot and the tile is off the maze, the enemy starts from its start
// tile instead. An enemy caught walking off the maze is damage.
void startStrayEnemiesAtTheirTiles(ContinueSnapshot& snap) {
    if (snap.levelIndex < 0 || snap.levelIndex >= PlayableLevels) return;
    const LevelRecord& level = game.play.levelStore[snap.levelIndex];
    for (int i = 0; i < EnemySlots; ++i) {
        Enemy& enemy = snap.enemies[i];
        const LevelSlot& start = level.slots[i + 2];
        if (start.kind < 1 || start.kind > EnemyKinds) continue;
        const bool standing = enemy.offsetX == 0.0f && enemy.offsetY == 0.0f && enemy.dir == "none";
        const bool inMaze = isMazeTile(enemy.col, enemy.row);
        if (!standing || inMaze) continue;
        enemy.col = start.col;
        enemy.row = start.row;
    }
}

bool checkSnapshot(const ContinueSnapshot& snap, std::string& error) {
    Checker check(error);
    const int s = game.scale > 0 ? game.scale : 1;
    const int f = game.fps;
    const int tile = TilePixels * s;
    char item[64];

    if (!check.within("level index", snap.levelIndex, 0, PlayableLevels - 1)) return false;
    if (!check.within("bonus life counter", snap.bonusLifeCounter, 0, 2)) return false;
    if (!check.condition(snap.lastFruitCode == 0 || isFruit(snap.lastFruitCode),
                         "last fruit code " + std::to_string(snap.lastFruitCode) + " is not a fruit"))
        return false;
    if (!check.notNegative("combo award", snap.comboAward)) return false;
    if (!check.notNegative("phase timer", snap.phaseTimer)) return false;
    if (!check.within("exit countdown", snap.exitCountdown, 0, 10 * f)) return false;
    if (!check.notNegative("step count", snap.stepCount)) return false;
    if (!check.notNegative("play frames", snap.playFrames)) return false;
    if (!check.notNegative("fruits left", snap.fruitsLeft)) return false;
    if (!check.notNegative("score", snap.score)) return false;
    if (!check.notNegative("lives", snap.lives)) return false;

    const LevelRecord& level = game.play.levelStore[snap.levelIndex];
    for (int i = 0; i < EnemySlots; ++i) {
        const Enemy& enemy = snap.enemies[i];
        std::snprintf(item, sizeof item, "enemy %d direction", i);
        if (!check.direction(item, enemy.dir)) return false;
        const int kind = level.slots[i + 2].kind;
        if (kind < 1 || kind > EnemyKinds) continue;  // an empty slot is never used
        std::snprintf(item, sizeof item, "enemy %d column", i);
        if (!check.within(item, enemy.col, 1, 15)) return false;
        std::snprintf(item, sizeof item, "enemy %d row", i);
        if (!check.within(item, enemy.row, 1, 15)) return false;
        std::snprintf(item, sizeof item, "enemy %d x offset", i);
        if (!check.within(item, enemy.offsetX, static_cast<float>(-tile), static_cast<float>(tile))) return false;
        std::snprintf(item, sizeof item, "enemy %d y offset", i);
        if (!check.within(item, enemy.offsetY, static_cast<float>(-tile), static_cast<float>(tile))) return false;
        std::snprintf(item, sizeof item, "enemy %d animation counter", i);
        if (!check.notNegative(item, enemy.animCounter)) return false;
    }
    for (int k = 0; k < EnemyKinds; ++k) {
        std::snprintf(item, sizeof item, "speed of enemy kind %d", k + 1);
        if (!check.within(item, snap.enemySpeed[k], SlowestSpeed, FastestSpeed)) return false;
        std::snprintf(item, sizeof item, "chase chance of enemy kind %d", k + 1);
        if (!check.within(item, snap.chaseChance[k], LowestChase, HighestChase)) return false;
    }

    const Player& player = snap.player;
    if (!check.notNegative("player animation counter", player.animCounter)) return false;
    if (!check.within("player frames per direction", player.framesPerDirection, 1, 64)) return false;
    if (!check.within("player column", player.col, 1, 15)) return false;
    if (!check.within("player row", player.row, 1, 15)) return false;
    // The walk arrives only on an exact tile boundary, two pixels (times the
    // scale) at a time: any other offset would walk the player off the maze.
    for (const auto& [name, offset] : {std::pair{"player x offset", player.offsetX},
                                       std::pair{"player y offset", player.offsetY}}) {
        if (!check.within(name, offset, -(tile - 2 * s), tile - 2 * s)) return false;
        if (!check.condition(offset % (2 * s) == 0,
                             std::string(name) + " " + std::to_string(offset) + " is not a whole step"))
            return false;
    }
    if (!check.within("player blink", player.blink, 0, 4 * f)) return false;
    if (!check.direction("player direction", player.moveDir)) return false;
    if (!check.direction("player animation direction", player.animDir)) return false;
    if (!check.within("unlocked start levels", snap.unlockedStarts, 0, 5)) return false;
    return true;
}

void applySnapshot(const ContinueSnapshot& snap) {
    PlayState& play = game.play;
    play.levelIndex = snap.levelIndex;
    // The level's own pictures, walls, exit smoke and enemy kinds come from
    // the level data; the file then puts back where the game stood.
    setupLevel();
    play.bonusLifeCounter = snap.bonusLifeCounter;
    play.lastFruitCode = snap.lastFruitCode;
    play.comboAward = snap.comboAward;
    play.phaseTimer = snap.phaseTimer;
    play.exitCountdown = snap.exitCountdown;
    play.stepCount = snap.stepCount;
    play.playFrames = snap.playFrames;
    play.fruitsLeft = snap.fruitsLeft;
    play.score = snap.score;
    play.lives = snap.lives;
    std::memcpy(play.maze, snap.maze, sizeof play.maze);
    for (int i = 0; i < EnemySlots; ++i) play.enemies[i] = snap.enemies[i];
    for (int k = 0; k < EnemyKinds; ++k) {
        play.enemySpeed[k] = snap.enemySpeed[k];
        play.chaseChance[k] = snap.chaseChance[k];
    }
    play.player = snap.player;
    play.unlockedStarts = snap.unlockedStarts;
}

bool saveSnapshot(const ContinueSnapshot& snapshot) {
    const ContinueFileOps& ops = continueFileOps;
    const std::string path = continuePath();
    const std::string temporary = path + ".new";
    const std::string text = formatContinueText(snapshot);

    auto failed = [&](const char* step, int reason) {
        std::fprintf(stderr, "Couldn't save the game to %s (%s failed: %s); the previous save is kept\n",
                     path.c_str(), step, std::strerror(reason));
        return false;
    };

    FILE* file = ops.open(temporary.c_str(), "wb");
    if (!file) return failed("create", errno);
    const char* step = nullptr;
    int reason = 0;
    if (ops.write(text.data(), 1, text.size(), file) != text.size()) { step = "write"; reason = errno; }
    else if (ops.flush(file) != 0) { step = "flush"; reason = errno; }
    else if (ops.sync(file) != 0) { step = "sync"; reason = errno; }
    if (ops.close(file) != 0 && !step) { step = "close"; reason = errno; }
    if (!step && ops.rename(temporary.c_str(), path.c_str()) != 0) { step = "rename"; reason = errno; }
    if (step) {
        // Whatever half-written copy there is must not be mistaken for a save.
        ops.remove(temporary.c_str());
        return failed(step, reason);
    }
    if (heldSave) *heldSave = HeldSave{true, text};
    return true;
}

}  // namespace

const ContinueFileOps defaultContinueFileOps = {
    [](const char* path, const char* mode) { return std::fopen(path, mode); },
    [](const void* data, size_t size, size_t count, FILE* file) { return std::fwrite(data, size, count, file); },
    [](FILE* file) { return std::fflush(file); },
    syncFile,
    [](FILE* file) { return std::fclose(file); },
    [](const char* from, const char* to) { return std::rename(from, to); },
    [](const char* path) { return std::remove(path); },
};
ContinueFileOps continueFileOps = defaultContinueFileOps;

ContinueSnapshot snapshotOfPlay() {
    const PlayState& play = game.play;
    ContinueSnapshot snap;
    snap.levelIndex = play.levelIndex;
    snap.bonusLifeCounter = play.bonusLifeCounter;
    snap.lastFruitCode = play.lastFruitCode;
    snap.comboAward = play.comboAward;
    snap.phaseTimer = play.phaseTimer;
    snap.exitCountdown = play.exitCountdown;
    snap.stepCount = play.stepCount;
    snap.playFrames = play.playFrames;
    snap.fruitsLeft = play.fruitsLeft;
    snap.score = play.score;
    snap.lives = play.lives;
    std::memcpy(snap.maze, play.maze, sizeof snap.maze);
    for (int i = 0; i < EnemySlots; ++i) snap.enemies[i] = play.enemies[i];
    for (int k = 0; k < EnemyKinds; ++k) {
        snap.enemySpeed[k] = play.enemySpeed[k];
        snap.chaseChance[k] = play.chaseChance[k];
    }
    snap.player = play.player;
    snap.unlockedStarts = play.unlockedStarts;
    return snap;
}

std::string formatContinueText(const ContinueSnapshot& snapshot) {
    const ContinueSnapshot snap = inFileScale(snapshot, game.scale);
    std::string out;
    out.reserve(2048);
    appendf(out, "%d %d %d %d %d %d %d %d %d %d %d ", snap.levelIndex, snap.bonusLifeCounter, snap.lastFruitCode,
            snap.comboAward, snap.phaseTimer, snap.exitCountdown, snap.stepCount, snap.playFrames, snap.fruitsLeft,
            snap.score, snap.lives);
    for (const auto& column : snap.maze) {
        for (int cell : column) appendf(out, "%d ", cell);
    }
    for (const Enemy& enemy : snap.enemies) {
        appendf(out, "%d %d %f %f %d %s ", enemy.col, enemy.row, static_cast<double>(enemy.offsetX),
                static_cast<double>(enemy.offsetY), enemy.animCounter, enemy.dir.c_str());
    }
    for (int k = 0; k < EnemyKinds; ++k) appendf(out, "%f %d ", static_cast<double>(snap.enemySpeed[k]), snap.chaseChance[k]);
    const Player& p = snap.player;
    appendf(out, "%d %d %d %d %d %d %d %s %s %d", p.animCounter, p.framesPerDirection, p.col, p.row, p.offsetX,
            p.offsetY, p.blink, p.moveDir.c_str(), p.animDir.c_str(), snap.unlockedStarts);
    return out;
}

bool parseContinueText(const std::string& text, ContinueSnapshot& snap, std::string& error) {
    ItemReader in(text, error);
    const std::pair<const char*, int*> counters[] = {
        {"level index", &snap.levelIndex}, {"bonus life counter", &snap.bonusLifeCounter},
        {"last fruit code", &snap.lastFruitCode}, {"combo award", &snap.comboAward},
        {"phase timer", &snap.phaseTimer}, {"exit countdown", &snap.exitCountdown},
        {"step count", &snap.stepCount}, {"play frames", &snap.playFrames},
        {"fruits left", &snap.fruitsLeft}, {"score", &snap.score}, {"lives", &snap.lives},
    };
    for (const auto& [name, field] : counters) {
        if (!in.integer(name, *field)) return false;
    }
    char item[64];
    for (int col = 0; col < 18; ++col) {
        for (int row = 0; row < 18; ++row) {
            std::snprintf(item, sizeof item, "maze cell (%d, %d)", col, row);
            if (!in.integer(item, snap.maze[col][row])) return false;
        }
    }
    for (int i = 0; i < EnemySlots; ++i) {
        Enemy& enemy = snap.enemies[i];
        std::snprintf(item, sizeof item, "enemy %d", i);
        const std::string name = item;
        if (!in.integer((name + " column").c_str(), enemy.col)) return false;
        if (!in.integer((name + " row").c_str(), enemy.row)) return false;
        if (!in.number((name + " x offset").c_str(), enemy.offsetX)) return false;
        if (!in.number((name + " y offset").c_str(), enemy.offsetY)) return false;
        if (!in.integer((name + " animation counter").c_str(), enemy.animCounter)) return false;
        if (!in.word((name + " direction").c_str(), enemy.dir)) return false;
    }
    for (int k = 0; k < EnemyKinds; ++k) {
        std::snprintf(item, sizeof item, "enemy kind %d", k + 1);
        const std::string name = item;
        if (!in.number((name + " speed").c_str(), snap.enemySpeed[k])) return false;
        if (!in.integer((name + " chase chance").c_str(), snap.chaseChance[k])) return false;
    }
    Player& p = snap.player;
    if (!in.integer("player animation counter", p.animCounter)) return false;
    if (!in.integer("player frames per direction", p.framesPerDirection)) return false;
    if (!in.integer("player column", p.col)) return false;
    if (!in.integer("player row", p.row)) return false;
    if (!in.integer("player x offset", p.offsetX)) return false;
    if (!in.integer("player y offset", p.offsetY)) return false;
    if (!in.integer("player blink", p.blink)) return false;
    if (!in.word("player direction", p.moveDir)) return false;
    if (!in.word("player animation direction", p.animDir)) return false;
    if (!in.integer("unlocked start levels", snap.unlockedStarts)) return false;
    if (!in.finished()) return false;
    startStrayEnemiesAtTheirTiles(snap);
    toGameScale(snap, game.scale);
    return checkSnapshot(snap, error);
}

HeldSave* heldSave = nullptr;

std::string continueFilePath() { return continuePath(); }

bool continueFileExists() {
    if (heldSave) return heldSave->exists;
    FILE* file = std::fopen(continuePath().c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool loadContinueFile() {
    const std::string path = continuePath();
    std::string text;
    const FileRead read = heldSave ? FileRead::Ok : readWholeFile(path, text, MaxFileSize);
    if (heldSave) text = heldSave->text;
    switch (read) {
        case FileRead::Ok: break;
        case FileRead::Missing:
            std::fprintf(stderr, "Couldn't open the continue file %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        case FileRead::TooLarge:
            std::fprintf(stderr, "Ignoring the continue file %s: larger than %zu bytes\n", path.c_str(), MaxFileSize);
            return false;
        case FileRead::Unreadable:
            std::fprintf(stderr, "Ignoring the continue file %s: it cannot be read\n", path.c_str());
            return false;
    }
    auto snapshot = std::make_unique<ContinueSnapshot>();
    std::string error;
    if (!parseContinueText(text, *snapshot, error)) {
        std::fprintf(stderr, "Ignoring the continue file %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    applySnapshot(*snapshot);
    return true;
}

bool writeContinueFile() { return saveSnapshot(snapshotOfPlay()); }

bool writeMilestoneContinueFile() {
    const PlayState& play = game.play;
    const LevelRecord& level = play.levelStore[play.levelIndex];
    ContinueSnapshot snap = snapshotOfPlay();
    // The completed level is counted towards the bonus life only by its last
    // statistics page, still to come; the save holds the tally after it.
    countTowardsBonusLife(snap.bonusLifeCounter, snap.lives);
    // The level now due, exactly as setting it up would leave it.
    snap.lastFruitCode = 0;
    snap.comboAward = 0;
    snap.phaseTimer = 0;
    snap.exitCountdown = 0;
    snap.stepCount = 0;
    snap.playFrames = 0;
    snap.fruitsLeft = 0;
    std::memset(snap.maze, 0, sizeof snap.maze);
    for (int col = 0; col < 16; ++col) {
        for (int row = 0; row < 16; ++row) {
            snap.maze[col][row] = level.tiles[col][row];
            if (isFruit(level.tiles[col][row])) snap.fruitsLeft += 1;
        }
    }
    for (int i = 0; i < EnemySlots; ++i) {
        snap.enemies[i].col = level.slots[i + 2].col;
        snap.enemies[i].row = level.slots[i + 2].row;
        snap.enemies[i].offsetX = 0.0f;
        snap.enemies[i].offsetY = 0.0f;
        snap.enemies[i].dir = "none";
    }
    snap.player.col = level.slots[0].col;
    snap.player.row = level.slots[0].row;
    snap.player.offsetX = 0;
    snap.player.offsetY = 0;
    snap.player.blink = 0;
    snap.player.moveDir = "none";
    snap.player.animDir = "none";
    return saveSnapshot(snap);
}
