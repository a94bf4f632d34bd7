// Reading "data.lvl": a header word, then 100 level blocks of a level word,
// 17 slot triples and 256 tile codes in column order.
//
// The whole file is read and checked into a scratch store first; only a file
// that passes every check replaces the level store, so a damaged file can
// never leave half a level set behind or send a figure off the maze.
#include <cstdio>
#include <string>
#include <vector>

#include "game/game_context.h"
#include "game/level_setup.h"
#include "platform/text_reader.h"

namespace {

constexpr size_t MaxWordLength = 39;
constexpr size_t MaxFileSize = 4 * 1024 * 1024;

bool tileInMaze(int value) { return value >= 1 && value <= 15; }

const char* slotName(int slot) {
    static char name[32];
    if (slot == 0) return "player start";
    if (slot == 1) return "exit";
    std::snprintf(name, sizeof name, "enemy %d (slot %d)", slot - 2, slot);
    return name;
}

}  // namespace

bool loadLevels(const char* mediaDir, const char* fileName) {
    std::string path = std::string(mediaDir) + fileName;
    if (path.size() > 254) {
        std::fprintf(stderr, "Couldn't load %s: path longer than 254 characters\n", fileName);
        return false;
    }
    std::string text;
    switch (readWholeFile(path, text, MaxFileSize)) {
        case FileRead::Ok: break;
        case FileRead::Missing:
            std::fprintf(stderr, "Couldn't load %s: the level file is missing\n", path.c_str());
            return false;
        case FileRead::TooLarge:
            std::fprintf(stderr, "Couldn't load %s: file larger than %zu bytes\n", path.c_str(), MaxFileSize);
            return false;
        case FileRead::Unreadable:
            std::fprintf(stderr, "Couldn't load %s: the level file cannot be read\n", path.c_str());
            return false;
    }

    TokenReader reader(text);
    std::string token;
    auto fail = [&](int level, const char* what) {
        if (level < 0)
            std::fprintf(stderr, "Couldn't load %s: %s\n", path.c_str(), what);
        else
            std::fprintf(stderr, "Couldn't load %s: level %d: %s\n", path.c_str(), level + 1, what);  // as players count
        return false;
    };
    char what[160];

    if (!reader.next(token)) return fail(-1, "the file is empty");
    if (token.size() > MaxWordLength) return fail(-1, "header word longer than 39 characters");

    std::vector<LevelRecord> store(PlayState::LevelCount);
    for (int level = 0; level < PlayState::LevelCount; ++level) {
        LevelRecord& record = store[level];
        if (!reader.next(token)) return fail(level, "the file ends before this level's word");
        if (token.size() > MaxWordLength) return fail(level, "level word longer than 39 characters");

        for (int slot = 0; slot < 17; ++slot) {
            int* fields[3] = {&record.slots[slot].col, &record.slots[slot].row, &record.slots[slot].kind};
            for (int f = 0; f < 3; ++f) {
                if (!reader.next(token)) {
                    std::snprintf(what, sizeof what, "the file ends inside slot %d", slot);
                    return fail(level, what);
                }
                if (!parseInt(token, *fields[f])) {
                    std::snprintf(what, sizeof what, "slot %d: \"%.40s\" is not a whole number", slot, token.c_str());
                    return fail(level, what);
                }
            }
        }
        for (int col = 0; col < 16; ++col) {
            for (int row = 0; row < 16; ++row) {
                if (!reader.next(token)) {
                    std::snprintf(what, sizeof what, "the file ends inside the tiles (column %d, row %d)", col, row);
                    return fail(level, what);
                }
                if (!parseInt(token, record.tiles[col][row])) {
                    std::snprintf(what, sizeof what, "tile (%d, %d): \"%.40s\" is not a whole number", col, row,
                                  token.c_str());
                    return fail(level, what);
                }
            }
        }

        // The figures of a level that is never played are never placed.
        if (level >= PlayableLevels) continue;
        for (int slot = 0; slot < 16; ++slot) {
            const LevelSlot& s = record.slots[slot];
            if (slot >= 2) {
                if (s.kind < 0 || s.kind > 10) {
                    std::snprintf(what, sizeof what, "%s: enemy kind %d outside 0-10", slotName(slot), s.kind);
                    return fail(level, what);
                }
                if (s.kind == 0) continue;  // an empty slot's tile is never used
            }
            if (!tileInMaze(s.col) || !tileInMaze(s.row)) {
                std::snprintf(what, sizeof what, "%s: start tile (%d, %d) outside 1-15", slotName(slot), s.col, s.row);
                return fail(level, what);
            }
        }
    }

    game.play.levelStore = std::move(store);
    return true;
}
