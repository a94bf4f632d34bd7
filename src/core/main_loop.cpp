#include "core/main_loop.h"

#include "core/startup.h"
#include "frontend/credits.h"
#include "frontend/info_pages.h"
#include "frontend/skill_menu.h"
#include "frontend/start_level_menu.h"
#include "frontend/title_menu.h"
#include "game/game_context.h"
#include "game/play_sequence.h"
#include "platform/frame_timer.h"
#include "platform/gamepad.h"
#include "records/name_entry.h"
#include "records/records.h"
#include "records/records_table_page.h"
#include "replay/session.h"

// The state names are the game's own texts, kept as they have always been
// (a few are Polish: "poziom_trudnosci" is the skill menu, "wybierz_level"
// the start-level menu, "gra" play); the handler beside each says what it is.
StateRow stateTable[StateCount] = {
    {"init_intro", initIntroFrame},
    {"intro", introFrame},
    {"poziom_trudnosci", skillMenuFrame},
    {"wybierz_level", startLevelMenuFrame},
    {"init_game", initGame},
    {"howtoplay", howToPlayFrame},
    {"credits", creditsFrame},
    {"gameover", gameOverFrame},
    {"the_end", theEndFrame},
    {"gra", playFrame},
    {"records_name", nameEntryFrame},
    {"records_table", recordsTableFrame},
};

void dispatchStates() {
    for (const StateRow& row : stateTable) {
        if (game.state == row.name) row.handler();
    }
}

void runFrame() {
    watchGamepads();
    recordsFrameStarted();
    game.input.poll();
    if (game.input.quitRequest == 1) {
        // Closing a replay's window, or a signal, ends the replay there: the
        // session made no save at that moment, and plays no further frame.
        if (replayClosedByWatcher()) {
            game.running = false;
            return;
        }
        keepGameOnClose();
        keepNameEntryOnClose();
        game.running = false;
    }
    dispatchStates();
}

void finishFrame() {
    frameTimerWait();
    game.fps = frameTimerFps();
    sessionFrameEnded();
}

int runMainLoop() {
    while (game.running && !sessionPlayedOut()) {
        runFrame();
        finishFrame();
    }
    const int sessionStatus = endSession();
    const int programStatus = endProgram();
    return sessionStatus != 0 ? sessionStatus : programStatus;
}
