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

#include "game/continue_items.h"
#include "game/continue_scale.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "game/level_setup.h"
#include "game/level_start.h"
#include "game/maze_rules.h"
#include "game/statistics.h"
#include "platform/text_reader.h"

namespace {

constexpr const char* FileName = "cont.tll";
// Words are read into a 250-byte buffer.
constexpr size_t MaxWordLength = 249;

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
        const bool standing = enemy.offsetX == 0.0f && enemy.offsetY == 0.0f && enemy.dir == directions::none.name;
        const bool inMaze = isMazeTile(enemy.col, enemy.row);
        if (!standing || inMaze) continue;
        enemy.col = start.col;
        enemy.row = start.row;
    }
}

// The walks over the file's items (continue_items.h).

// Copies every item from one record to another: the play state to a snapshot
// or back.
template <class From, class To>
struct Copy {
    const From& from;
    To& to;
    bool checkEarly(const auto&) { return true; }
    bool operator()(const auto& item) {
        item.field(to) = item.field(from);
        return true;
    }
};

struct Write {
    const ContinueSnapshot& snap;
    std::string& out;
    bool checkEarly(const auto&) { return true; }
    bool operator()(const auto& item) {
        put(item.field(snap));
        return true;
    }
    void put(int value) { appendf(out, "%d ", value); }
    void put(float value) { appendf(out, "%f ", static_cast<double>(value)); }
    void put(const std::string& word) { appendf(out, "%s ", word.c_str()); }
};

struct Read {
    ItemReader& in;
    ContinueSnapshot& snap;
    bool checkEarly(const auto&) { return true; }
    bool operator()(const auto& item) { return get(item.name, item.field(snap)); }
    bool get(const char* name, int& value) { return in.integer(name, value); }
    bool get(const char* name, float& value) { return in.number(name, value); }
    bool get(const char* name, std::string& word) { return in.word(name, word); }
};

struct Check {
    continue_items::CheckContext context;
    bool checkEarly(const auto& item) { return item.check(context, item.checkName, item.field(context.snap)); }
    bool operator()(const auto& item) {
        return item.checkedEarly || item.check(context, item.checkName, item.field(context.snap));
    }
};

bool checkSnapshot(const ContinueSnapshot& snap, std::string& error) {
    continue_items::Checker checker(error);
    Check check{{checker, snap, game.scale > 0 ? game.scale : 1, game.fps}};
    return continue_items::walkItems(check);
}

void applySnapshot(const ContinueSnapshot& snap) {
    PlayState& play = game.play;
    play.levelIndex = snap.levelIndex;
    // The level's own pictures, walls, exit smoke and enemy kinds come from
    // the level data; the file then puts back where the game stood.
    setupLevel();
    Copy<ContinueSnapshot, PlayState> copy{snap, play};
    continue_items::walkItems(copy);
}

bool saveSnapshot(const ContinueSnapshot& snapshot) {
    const std::string path = continuePath();
    const std::string text = formatContinueText(snapshot);
    if (heldSave) {
        // The replay's game follows the session's saves whatever the folder
        // allows: a save that fails on disk here succeeded when it was played.
        heldSave->exists = true;
        heldSave->text = text;
        if (!heldSave->writesToDisk) return true;
    }

    int reason = 0;
    if (const char* step = replaceFileSafely(path, text, reason)) {
        std::fprintf(stderr, "Couldn't save the game to %s (%s failed: %s); the previous save is kept\n",
                     path.c_str(), step, std::strerror(reason));
        // To a replay's game the save succeeded, as it did when it was played.
        return heldSave != nullptr;
    }
    // A player's save (not a replay's, nor a watched game's) is now on disk.
    if (!heldSave && gameRecordHooks.saved) gameRecordHooks.saved(text);
    return true;
}

}  // namespace

const char* replaceFileSafely(const std::string& path, const std::string& text, int& reason) {
    const ContinueFileOps& ops = continueFileOps;
    const std::string temporary = path + ".new";
    FILE* file = ops.open(temporary.c_str(), "wb");
    if (!file) {
        reason = errno;
        return "create";
    }
    const char* step = nullptr;
    if (ops.write(text.data(), 1, text.size(), file) != text.size()) { step = "write"; reason = errno; }
    else if (ops.flush(file) != 0) { step = "flush"; reason = errno; }
    else if (ops.sync(file) != 0) { step = "sync"; reason = errno; }
    if (ops.close(file) != 0 && !step) { step = "close"; reason = errno; }
    if (!step && ops.rename(temporary.c_str(), path.c_str()) != 0) { step = "rename"; reason = errno; }
    // Whatever half-written copy there is must not be mistaken for the file.
    if (step) ops.remove(temporary.c_str());
    return step;
}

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
    ContinueSnapshot snap;
    Copy<PlayState, ContinueSnapshot> copy{game.play, snap};
    continue_items::walkItems(copy);
    return snap;
}

std::string formatContinueText(const ContinueSnapshot& snapshot) {
    const ContinueSnapshot snap = inFileScale(snapshot, game.scale);
    std::string out;
    out.reserve(2048);
    Write write{snap, out};
    continue_items::walkItems(write);
    // Items are separated by one space; the line ends with the last item.
    if (!out.empty()) out.pop_back();
    return out;
}

bool parseContinueText(const std::string& text, ContinueSnapshot& snap, std::string& error) {
    ItemReader in(text, error);
    Read read{in, snap};
    if (!continue_items::walkItems(read)) return false;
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
    const FileRead read = heldSave ? FileRead::Ok : readWholeFile(path, text, MaxContinueFileSize);
    if (heldSave) text = heldSave->text;
    switch (read) {
        case FileRead::Ok: break;
        case FileRead::Missing:
            std::fprintf(stderr, "Couldn't open the continue file %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        case FileRead::TooLarge:
            std::fprintf(stderr, "Ignoring the continue file %s: larger than %zu bytes\n", path.c_str(), MaxContinueFileSize);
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
    ContinueSnapshot snap = snapshotOfPlay();
    // The completed level is counted towards the bonus life only by its last
    // statistics page, still to come; the save holds the tally after it.
    countTowardsBonusLife(snap.bonusLifeCounter, snap.lives);
    // The level now due, exactly as setting it up will leave it.
    putLevelStart(play.levelStore[play.levelIndex], snap);
    return saveSnapshot(snap);
}
