#include "records/records.h"

#include <cstdio>

#include "frontend/starters.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "platform/input.h"
#include "platform/text_reader.h"
#include "platform/typed_key.h"
#include "records/game_recorder.h"
#include "records/name_entry.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/records_table_page.h"
#include "records/title_cycle.h"
#include "records/watch.h"

namespace {

// A saved game enters the tables once. The game played now, and the save it
// began from: a game continued from the save whose game has made its entry
// (the table's enteredSave) makes none, and the saves it leaves behind carry
// that on. The continue file itself stays as it is.
struct PlayedGame {
    bool continued = false;
    bool hadSave = false;  // a continue file lay there when it began
    std::string saveAtStart;
    bool fromEnteredSave = false;
};
PlayedGame played;
[[maybe_unused]] const bool playedResets = (resetAlongWithGameContext([] { played = PlayedGame{}; }), true);

// The continue file's text as it lies now; false when there is none to read.
bool readSave(std::string& text) {
    return readWholeFile(continueFilePath(), text, MaxContinueFileSize) == FileRead::Ok;
}

void gameStarted(bool continued) {
    if (watching()) return;
    recorderGameStarted(continued);
    played = PlayedGame{};
    played.continued = continued;
    played.hadSave = readSave(played.saveAtStart);
    if (continued && played.hadSave) {
        const std::string entered = loadRecords().enteredSave;
        played.fromEnteredSave = !entered.empty() && entered == saveMark(played.saveAtStart);
    }
}

// A game that goes on from an entered save leaves a save that is entered too.
void gameSaved(const std::string& text) {
    if (watching() || !played.fromEnteredSave) return;
    RecordsTable table = loadRecords();
    if (table.heldByNewerGame) return;
    table.enteredSave = saveMark(text);
    saveRecords(table);
}

void gameAbandoned() {
    if (!watching()) recorderAbandon();
}

bool gameFinished(bool won) {
    if (watching() || !recorderRunning()) return false;
    const int skill = recorderSkill();
    const std::string recording = recorderFinish();
    const int score = game.play.score;
    const bool makesTable = placeInTable(loadRecords(), skill, score) >= 0;
    if (!makesTable || played.fromEnteredSave) {
        if (!recording.empty()) std::remove(recording.c_str());
        if (!makesTable) return false;
        // It would have made the table: the title menu says why it does not.
        titleMenuEntry();
        showTitleNote(TitleNote::SaveAlreadyEntered);
        return true;
    }
    // The save this game leaves (the one it began from, or one it wrote)
    // is entered with it.
    std::string now;
    const bool hasSave = readSave(now);
    const bool ownSave = hasSave && (played.continued || !played.hadSave || now != played.saveAtStart);
    startNameEntry(skill, score, won ? RecordEntry::AllLevels : game.play.levelIndex + 1, recording,
                   ownSave ? saveMark(now) : std::string());
    return true;
}

// Tab on a keyboard, Select on a pad: the tables, over the menu as it is.
bool titleFrame() {
    const TypedKey& typed = lastTypedKey();
    const bool tableKey = (typed.kind == TypedKind::Key && typed.value == SDLK_TAB) ||
                          (typed.kind == TypedKind::PadButton &&
                           mapPadButton(game.input.padLayout, typed.value) == CODE_SELECT);
    if (!tableKey) return titleIdleFrame();
    startRecordsTable(0, -1, true);
    return true;
}

}  // namespace

void wireRecords() {
    // What a game cut short left (its recording, a recording whose entry
    // never reached the table) goes before anything is recorded.
    removeRecordingLeftovers();
    gameRecordHooks.started = gameStarted;
    gameRecordHooks.abandoned = gameAbandoned;
    gameRecordHooks.finished = gameFinished;
    gameRecordHooks.titleFrame = titleFrame;
    gameRecordHooks.saved = gameSaved;
}

void recordsFrameStarted() {
    recorderFrameStarted();
    watchFrameStarted();
}
