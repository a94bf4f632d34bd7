#include "records/records.h"

#include <cstdio>

#include "game/game_context.h"
#include "game/game_records.h"
#include "platform/input.h"
#include "platform/typed_key.h"
#include "records/game_recorder.h"
#include "records/name_entry.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "records/records_table_page.h"
#include "records/title_cycle.h"
#include "records/watch.h"

namespace {

void gameStarted(bool continued) {
    if (!watching()) recorderGameStarted(continued);
}

void gameAbandoned() {
    if (!watching()) recorderAbandon();
}

bool gameFinished(bool won) {
    if (watching() || !recorderRunning()) return false;
    const int skill = recorderSkill();
    const std::string recording = recorderFinish();
    const int score = game.play.score;
    if (placeInTable(loadRecords(), skill, score) < 0) {
        if (!recording.empty()) std::remove(recording.c_str());
        return false;
    }
    startNameEntry(skill, score, won ? RecordEntry::AllLevels : game.play.levelIndex + 1, recording);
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
}

void recordsFrameStarted() {
    recorderFrameStarted();
    watchFrameStarted();
}
