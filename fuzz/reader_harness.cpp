/*
 * Writes each input's bytes into a scratch folder under the name a game reader looks for, runs
 * that reader on the shared game context, and checks what it left there, calling broken() to abort
 * when a check fails. prepare() has to come first: it creates the folder once, opens a
 * dummy-driver screen if needed and points the game's media folder at the scratch folder. Every
 * reader calls it again, and readers that change those settings restore them. A refused file is
 * checked for leaving the game as it was. An accepted one is checked for values play can use, and
 * some are also checked for surviving a format-and-parse round trip.
 */
#include "reader_harness.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/media_paths.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "platform/text_reader.h"
#include "records/records_file.h"
#include "replay/recorded_event.h"
#include "replay/recording_reader.h"

namespace reader_harness {

// Looked up by name through findReader, so each name must stay distinct; the order is the order
// fuzz builds and tests see.
const Reader readers[ReaderCount] = {
    {"config", "config.tll", configFile},
    {"levels", "data.lvl", levelFile},
    {"archive", "gfx.def", imageArchive},
    {"metrics", "MaszynaAEG16Bold.txt", fontMetrics},
    {"continue", "cont.tll", continueFile},
    {"recording", "session.rec", recordingFile},
    {"records", "records.tll", recordsFile},
};

// A linear scan over the table; an unknown name gives nullptr, which callers must test before
// calling run.
const Reader* findReader(const std::string& name) {
    for (const Reader& reader : readers) {
        if (name == reader.name) return &reader;
    }
    return nullptr;
}

namespace {

// Empty until prepare() fills it with the mkdtemp path plus a trailing slash, so file names can be
// appended directly. Every input reuses the same file names here, overwriting the previous input's
// file.
std::string folder;

// Registered with atexit by prepare(); removal errors are swallowed because nothing useful can be
// done at exit.
void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// std::abort rather than exit, so that a fuzzer or test runner records a crash with the reader's
// name and the promise on stderr.
[[noreturn]] void broken(const char* reader, const char* what) {
    std::fprintf(stderr, "%s reader broke its promise: %s\n", reader, what);
    std::abort();
}

void require(bool condition, const char* reader, const char* what) {
    if (!condition) broken(reader, what);
}

// fopen with "wb" truncates, so a zero-size input leaves an existing empty file rather than the
// previous input's bytes; fwrite is skipped for size 0.
void writeFile(const char* name, const uint8_t* data, size_t size) {
    const std::string path = folder + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) broken("harness", "cannot create a file in the scratch folder");
    if (size > 0 && std::fwrite(data, 1, size, file) != size) broken("harness", "cannot write a file");
    std::fclose(file);
}

// The readers take their files from the game's media folder; a test may have
// given the game a fresh context since the last input.
void pointGameAtFolder() {
    // Both the string and the fixed buffer are set; snprintf cuts the path to fit the buffer and
    // always ends it with a NUL.
    game.mediaDirString = folder;
    std::snprintf(game.mediaDir, sizeof game.mediaDir, "%s", folder.c_str());
    // Resets exactly the fields configFile zeroes, so the readers after it start from a 320 x 240
    // screen at scale 1 and 25 frames a second.
    game.scale = 1;
    game.screenWidth = 320;
    game.screenHeight = 240;
    game.fps = 25;
}

// Rows and columns 1 to 15 only: 0 counts as off the maze even though the tile arrays run from 0
// to 15.
bool inMaze(int value) { return value >= 1 && value <= 15; }

// A level set that every save in the kept inputs was written against: the
// first ten enemy slots hold kinds 1 to 10, the last four are empty.
const std::vector<LevelRecord>& madeUpLevels() {
    // Built once on first use and shared by continueFile and sampleContinueText. The player starts
    // at (1,1) and the exit sits at (15,15). Enemy slot i+2 goes to column 2 + i%13 and row 3 +
    // (i*5)%12: for i = 4 that is column 6, row 11, kind 5.
    static const std::vector<LevelRecord> levels = [] {
        std::vector<LevelRecord> store(PlayState::LevelCount);
        for (LevelRecord& level : store) {
            level.slots[0] = {1, 1, 0};
            level.slots[1] = {15, 15, 0};
            for (int i = 0; i < EnemySlots; ++i) {
                level.slots[i + 2] = {2 + i % 13, 3 + (i * 5) % 12, i < EnemyKinds ? i + 1 : 0};
            }
            // Column 0 or row 0 gets 1 + (col+row)%16, for example col 0, row 5 gives 6. An inner
            // tile with (7*col + 3*row) % 11 == 0 gets 100 + col, for example col 1, row 5 (7 + 15
            // = 22) gives 101. Every other tile keeps its default.
            for (int col = 0; col < 16; ++col) {
                for (int row = 0; row < 16; ++row) {
                    int& tile = level.tiles[col][row];
                    if (col == 0 || row == 0) tile = 1 + (col + row) % 16;
                    else if ((col * 7 + row * 3) % 11 == 0) tile = 100 + col;
                }
            }
        }
        return store;
    }();
    return levels;
}

}  // namespace

// Safe to call repeatedly: each step runs only when its resource is missing, but the game is
// repointed at the folder every time.
void prepare() {
    if (folder.empty()) {
        char pattern[] = "/tmp/grovetide-readers-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so pattern then holds the folder's real name.
        if (!mkdtemp(pattern)) broken("harness", "cannot create the scratch folder");
        folder = std::string(pattern) + "/";
        std::atexit(removeFolder);
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // The last argument 0 keeps a video driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) broken("harness", "no video");
    }
    if (!game.video.screen) {
        game.video.screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
        if (!game.video.screen) broken("harness", "no screen");
    }
    pointGameAtFolder();
}

const std::string& mediaFolder() {
    prepare();
    return folder;
}

Outcome configFile(const uint8_t* data, size_t size) {
    prepare();
    writeFile("config.tll", data, size);
    // Zeroed so that the checks below test what readConfig itself set, not the 320 x 240 left by
    // pointGameAtFolder.
    game.scale = game.screenWidth = game.screenHeight = 0;
    const bool accepted = readConfig();
    // Accepted or not, the game must end up with a screen it can open.
    require(game.scale >= 1 && game.scale <= 8, "config", "scale outside 1-8");
    require(game.screenWidth >= 1 && game.screenWidth <= 4096, "config", "width outside 1-4096");
    require(game.screenHeight >= 1 && game.screenHeight <= 4096, "config", "height outside 1-4096");
    // The screen must hold the base 320 x 240 at the chosen scale: scale 2 needs at least 640 x
    // 480.
    require(game.screenWidth >= 320 * game.scale && game.screenHeight >= 240 * game.scale, "config",
            "a screen too small for its scale");
    pointGameAtFolder();
    return accepted ? Outcome::Accepted : Outcome::Refused;
}

Outcome levelFile(const uint8_t* data, size_t size) {
    prepare();
    writeFile("data.lvl", data, size);
    std::vector<LevelRecord>& store = game.play.levelStore;
    // A refused file must leave the levels the game already had.
    constexpr int Marker = -4242;
    // A fresh store with a value no level file is expected to produce in the last level's slot 16;
    // a refused load must leave that marker in place.
    store.assign(PlayState::LevelCount, LevelRecord{});
    store[PlayState::LevelCount - 1].slots[16].kind = Marker;
    const bool accepted = loadLevels(folder.c_str(), "data.lvl");
    require(store.size() == static_cast<size_t>(PlayState::LevelCount), "levels", "the store lost its size");
    if (!accepted) {
        require(store[PlayState::LevelCount - 1].slots[16].kind == Marker, "levels", "a refused file changed the store");
        return Outcome::Refused;
    }
    // Every level that play can reach puts its figures on the maze.
    for (int index = 0; index < 60; ++index) {
        const LevelRecord& level = store[index];
        require(inMaze(level.slots[0].col) && inMaze(level.slots[0].row), "levels", "player start off the maze");
        require(inMaze(level.slots[1].col) && inMaze(level.slots[1].row), "levels", "exit off the maze");
        for (int slot = 2; slot < 16; ++slot) {
            const LevelSlot& enemy = level.slots[slot];
            require(enemy.kind >= 0 && enemy.kind <= EnemyKinds, "levels", "enemy kind outside 0-10");
            // Kind 0 is an empty slot, so its position is not checked.
            if (enemy.kind != 0) require(inMaze(enemy.col) && inMaze(enemy.row), "levels", "enemy off the maze");
        }
    }
    return Outcome::Accepted;
}

Outcome imageArchive(const uint8_t* data, size_t size) {
    prepare();
    const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    // For input "ab\0xyz" of size 6, the index is "ab" (2 bytes) and the archive is "xyz" (6 - 2 -
    // 1 = 3 bytes).
    const size_t indexSize = nul ? static_cast<size_t>(nul - data) : size;
    const uint8_t* archive = nul ? nul + 1 : nullptr;
    const size_t archiveSize = nul ? size - indexSize - 1 : 0;
    writeFile("gfx.def", data, indexSize);
    // Without a NUL the archive file is deleted, so an earlier input's gfx.pak cannot be read
    // against this index.
    if (archive) writeFile("gfx.pak", archive, archiveSize);
    else std::remove((folder + "gfx.pak").c_str());

    // Allocated once and reset by assignment for each input, so no state carries over from earlier
    // inputs.
    static const auto pack = std::make_unique<ResourcePack>();
    *pack = ResourcePack{};
    pack->LoadIndex(folder.c_str(), "gfx.pak", "gfx.def");
    require(pack->entryCount >= 0 && pack->entryCount <= ResourcePack::MaxEntries, "archive", "entry count out of range");
    for (int i = 0; i < pack->entryCount; ++i) {
        require(std::memchr(pack->entryName[i], 0, sizeof pack->entryName[i]) != nullptr, "archive",
                "entry name without its end");
    }
    // An empty index has no entries to look up, so it counts as accepted with nothing more to
    // check.
    if (pack->entryCount == 0) return Outcome::Accepted;

    // Every image the game asks the archive for, and the first entries.
    static const char* const names[] = {
        "loading.jpg", "pelwod.jpg", "fruits.png", "ja.png", "ja_in.png", "part2.bmp", "part.png", "smoke.png",
        "exit.png", "enemy.png", "back_x1.jpg", "tytulowa.jpg", "code.jpg", "level_stats2.png", "mur1.bmp",
        "back7.jpg", "",
    };
    // A null result is allowed, since the entry may be refused. Anything handed out must come from
    // a present archive, have no recorded problem, match its recorded size and lie wholly inside
    // the archive file, byte for byte.
    auto check = [&](int i) {
        size_t length = 0;
        unsigned char* bytes = pack->ReadEntry(i, &length);
        if (!bytes) return;
        // An entry handed out is exactly its stretch of the archive.
        const long long offset = pack->entryOffset[i];
        require(archive != nullptr && pack->entryProblem[i] == nullptr, "archive", "a damaged entry was read");
        require(offset >= 0 && length == static_cast<size_t>(pack->entrySize[i]) &&
                    static_cast<size_t>(offset) + length <= archiveSize,
                "archive", "an entry read beyond the archive");
        require(std::memcmp(bytes, archive + offset, length) == 0, "archive", "an entry's bytes differ from the archive");
        std::free(bytes);
    };
    for (const char* name : names) {
        const int i = pack->Find(name);
        // Find must give an index inside the table for every name in the list, so a negative
        // result fails the check as much as a too-large one.
        require(i >= 0 && i < pack->entryCount, "archive", "lookup outside the index");
        check(i);
    }
    // At most 32 entries are read by number, which bounds the work for large indexes.
    for (int i = 0; i < pack->entryCount && i < 32; ++i) check(i);
    // Numbers beyond the index are no entry at all.
    for (const int outside : {-1, pack->entryCount}) {
        // length starts at 1 so the check proves ReadEntry sets it to 0 for -1 and entryCount, the
        // two indexes just outside the table.
        size_t length = 1;
        unsigned char* bytes = pack->ReadEntry(outside, &length);
        require(bytes == nullptr && length == 0, "archive", "an entry outside the index was read");
    }
    return Outcome::Accepted;
}

Outcome fontMetrics(const uint8_t* data, size_t size) {
    prepare();
    writeFile("MaszynaAEG16Bold.txt", data, size);
    // Built once with a blank 256 x 64 16-bit picture taken as a single frame, so only the metrics
    // file changes from input to input.
    static const auto font = [] {
        auto made = std::make_unique<BitmapFont>();
        made->surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 64, 16, 0xF800, 0x07E0, 0x001F, 0);
        if (!made->surface) broken("harness", "no font picture");
        made->imageWidth = made->surface->w;
        made->imageHeight = made->surface->h;
        made->frameWidth = static_cast<float>(made->surface->w);
        made->frameHeight = static_cast<float>(made->surface->h);
        return made;
    }();
    BitmapFont& f = *font;
    // Copies of the glyph index, rectangles and count taken before loading, to compare against if
    // the file is refused.
    unsigned char indexBefore[sizeof f.glyphIndex];
    std::memcpy(indexBefore, f.glyphIndex, sizeof indexBefore);
    auto rectsBefore = std::make_unique<BitmapFont::Rect[]>(255);
    std::memcpy(rectsBefore.get(), f.glyphRect, sizeof f.glyphRect);
    const int countBefore = f.glyphCount;

    // The same last two arguments text_bench passes for this font.
    const bool accepted = f.LoadMetrics(folder.c_str(), "MaszynaAEG16Bold.txt", 5, 19);
    require(f.glyphCount >= 0 && f.glyphCount <= 255, "metrics", "glyph count outside 0-255");
    if (!accepted) {
        require(f.glyphCount == countBefore && std::memcmp(indexBefore, f.glyphIndex, sizeof indexBefore) == 0 &&
                    std::memcmp(rectsBefore.get(), f.glyphRect, sizeof f.glyphRect) == 0,
                "metrics", "a refused file changed the font");
        return Outcome::Refused;
    }

    // Whatever the tables say, drawing, measuring and wrapping stay on the
    // screen and come to an end.
    char every[256];
    // every holds byte values 1 to 255 in order and then a terminator, so each non-zero code is
    // looked up in the loaded tables.
    for (int c = 1; c < 256; ++c) every[c - 1] = static_cast<char>(c);
    every[255] = '\0';
    static const char* const texts[] = {
        every, "", " ", "Enable Sound?", "Rules:  ---------  1. Eat every fruit.  2. Then find the exit.",
        "a  b   c    d", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW x",
    };
    for (const char* text : texts) {
        // Each text is tried in both variants and four alignments, drawn unbounded and between 20
        // and 300, hit-tested, and wrapped from the top in two widths.
        for (int variant = 0; variant < 2; ++variant) {
            f.variant = variant;
            for (int align = 0; align < 4; ++align) {
                f.x = 10;
                f.y = 100;
                f.TextWidth(text);
                f.DrawText(text, align, 0, 0);
                f.DrawText(text, align, 20, 300);
                f.HitTest(50, 110);
                f.y = 0;
                DrawWrapped(f, text, 14, align, 0, 0);
                DrawWrapped(f, text, 14, align, 40, 120);
            }
        }
    }
    // Back to variant 0 so the next input starts from the same font state.
    f.variant = 0;
    return Outcome::Accepted;
}

std::string sampleContinueText() {
    prepare();
    ContinueSnapshot snap;
    // Index 3 is the level the header calls level 4; the maze and enemy positions are copied from
    // the made-up set, so continueFile accepts the text.
    const LevelRecord& level = madeUpLevels()[3];
    snap.levelIndex = 3;
    snap.bonusLifeCounter = 1;
    snap.lastFruitCode = 104;
    snap.comboAward = 20;
    snap.phaseTimer = 12;
    snap.exitCountdown = 0;
    snap.stepCount = 31;
    snap.playFrames = 400;
    snap.score = 1270;
    snap.lives = 8;
    for (int col = 0; col < 16; ++col) {
        for (int row = 0; row < 16; ++row) {
            snap.maze[col][row] = level.tiles[col][row];
            // Fruit tiles are those of 100 and above, matching the 100 + col tiles madeUpLevels
            // places.
            if (level.tiles[col][row] >= 100) snap.fruitsLeft += 1;
        }
    }
    for (int i = 0; i < EnemySlots; ++i) {
        snap.enemies[i].col = level.slots[i + 2].col;
        snap.enemies[i].row = level.slots[i + 2].row;
        // Every third enemy is half a step per index off its tile: enemy 6 gets 3.0.
        snap.enemies[i].offsetX = i % 3 == 0 ? 0.5f * static_cast<float>(i) : 0.0f;
        snap.enemies[i].animCounter = i;
        snap.enemies[i].dir = i % 2 ? "left" : "down";
    }
    for (int k = 0; k < EnemyKinds; ++k) {
        // Speeds cycle 0.5, 1.0, 1.5 across kinds; chase chances run 1 to 9 and wrap, so kind 9
        // gets 1.
        snap.enemySpeed[k] = 0.5f + 0.5f * static_cast<float>(k % 3);
        snap.chaseChance[k] = 1 + k % 9;
    }
    snap.player.col = 5;
    snap.player.row = 6;
    snap.player.offsetX = -4;
    snap.player.moveDir = "left";
    snap.player.animDir = "left";
    snap.unlockedStarts = 2;
    return formatContinueText(snap);
}

Outcome continueFile(const uint8_t* data, size_t size) {
    prepare();
    writeFile("cont.tll", data, size);
    PlayState& play = game.play;
    // The continue is read against the made-up levels, the same set the kept inputs were written
    // for.
    play.levelStore = madeUpLevels();
    // The game's state as text before loading; a refused file must leave the same text.
    const std::string before = formatContinueText(snapshotOfPlay());
    if (!loadContinueFile()) {
        require(formatContinueText(snapshotOfPlay()) == before, "continue", "a refused file changed the game");
        return Outcome::Refused;
    }
    require(play.levelIndex >= 0 && play.levelIndex < 60, "continue", "level index beyond play");
    require(inMaze(play.player.col) && inMaze(play.player.row), "continue", "player off the maze");
    require(play.unlockedStarts >= 0 && play.unlockedStarts <= 5, "continue", "unlocked starts outside 0-5");
    for (int i = 0; i < EnemySlots; ++i) {
        // Enemies whose level slot is empty are not placed, so their positions go unchecked.
        if (play.levelStore[play.levelIndex].slots[i + 2].kind == 0) continue;
        require(inMaze(play.enemies[i].col) && inMaze(play.enemies[i].row), "continue", "enemy off the maze");
    }
    return Outcome::Accepted;
}

Outcome recordingFile(const uint8_t* data, size_t size) {
    prepare();
    writeFile("session.rec", data, size);
    Recording recording;
    std::string error;
    if (!readRecordingFile(folder + "session.rec", recording, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        // The refusal text must name session.rec so a player can tell which file was rejected.
        require(error.find("session.rec") != std::string::npos, "recording", "a refusal that does not name the file");
        return Outcome::Refused;
    }
    require(recording.scale >= 1 && recording.width >= 1 && recording.height >= 1, "recording", "no screen");
    require(recording.startLevel >= 0 && recording.startLevel <= 60, "recording", "start level beyond play");
    require(recording.startSkill >= 0 && recording.startSkill <= 2, "recording", "no such skill");
    require(recording.save == RecordedSave::Text || recording.saveText.empty(), "recording", "text of no save");
    require(!recording.continues || recording.save == RecordedSave::Text, "recording", "a continue without its save");
    // Frames must never decrease and must stay below endFrame; last starts at 0, so any first
    // frame passes the order test.
    unsigned last = 0;
    for (const RecordedEvent& recorded : recording.events) {
        require(recorded.frame >= last && recorded.frame < recording.endFrame, "recording", "event out of order");
        last = recorded.frame;
        // What is read is written back the same way.
        const std::string text = formatEvent(recorded.event);
        SDL_Event again;
        require(parseEvent(text, again, error), "recording", "an event read cannot be read again once written");
        require(formatEvent(again) == text, "recording", "an event changes when written and read again");
    }
    return Outcome::Accepted;
}

Outcome recordsFile(const uint8_t* data, size_t size) {
    prepare();
    writeFile("records.tll", data, size);
    game.saveDirString.clear();
    const RecordsTable table = loadRecords();
    const std::string path = folder + "records.tll";
    if (table.heldByNewerGame) {
        // A newer game's file is left as it is, and nothing of it is taken.
        std::string text;
        // The file must be unchanged byte for byte; the limit of size + 1 lets a whole file of
        // that size be read.
        require(readWholeFile(path, text, size + 1) == FileRead::Ok &&
                    text == std::string(reinterpret_cast<const char*>(data), size),
                "records", "a newer game's file was changed");
        for (const auto& skill : table.skills) require(skill.empty(), "records", "a newer file left entries");
        require(placeInTable(table, 0, 1) < 0, "records", "a newer game's table takes an entry");
        return Outcome::Refused;
    }
    // A damaged file is moved aside by loadRecords, so its absence afterwards marks a refusal. The
    // set-aside copies are deleted so they do not pile up across inputs.
    std::FILE* left = std::fopen(path.c_str(), "rb");
    const bool refused = left == nullptr;
    if (left) std::fclose(left);
    std::error_code ignored;
    for (const char* aside : {"records.tll.damaged", "records.tll.damaged-2"})
        std::filesystem::remove(folder + aside, ignored);
    if (refused) {
        for (const auto& skill : table.skills) require(skill.empty(), "records", "a refused file left entries");
        return Outcome::Refused;
    }
    std::vector<std::string> recordings;
    for (int skill = 0; skill < SkillCount; ++skill) {
        const std::vector<RecordEntry>& entries = table.skills[skill];
        require(entries.size() <= RecordsTable::EntriesPerSkill, "records", "more than ten entries");
        for (size_t i = 0; i < entries.size(); ++i) {
            const RecordEntry& e = entries[i];
            require(isRecordName(e.name), "records", "a name the pages cannot show");
            // Scores must be non-negative and never rise from one entry to the next within a
            // skill.
            require(e.score >= 0 && (i == 0 || entries[i - 1].score >= e.score), "records", "scores out of order");
            require(e.level >= 1 && e.level <= RecordEntry::AllLevels, "records", "level beyond play");
            // Dropping an entry deletes its recording: only one of the game's own.
            require(e.recording.empty() || isEntryRecordingName(e.recording), "records",
                    "a recording that is not the game's own");
            if (e.recording.empty()) continue;
            // Each recording name is compared against those already seen, so no two entries in any
            // skill can name the same recording.
            for (const std::string& other : recordings)
                require(other != e.recording, "records", "two entries share a recording");
            recordings.push_back(e.recording);
        }
    }
    // What is read is written back the same way.
    RecordsTable again;
    std::string error;
    // The table is formatted, parsed back and formatted again; both parsing and an identical text
    // are required.
    require(parseRecords(formatRecords(table), again, error) && formatRecords(again) == formatRecords(table),
            "records", "a table changes when written and read again");
    return Outcome::Accepted;
}

}  // namespace reader_harness
