#include "game/game_context.h"

#include <memory>
#include <vector>

#include "game/continue_file.h"
#include "game/game_records.h"
#include "game/play_events.h"
#include "game/play_screen.h"
#include "platform/typed_key.h"
#include "platform/video.h"

GameContext game;
GameRecordHooks gameRecordHooks;

namespace {
// Platform code works on the context's platform part from before main() on.
[[maybe_unused]] const bool platformStateBound = (usePlatformState(game), true);

// Filled by static initialisers, whatever their order: built on first use.
std::vector<void (*)()>& resetsAbove() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void resetAlongWithGameContext(void (*reset)()) { resetsAbove().push_back(reset); }

void resetGameContext() {
    Video video = game.video;
    // The context is too large for the stack; build the fresh one on the heap.
    auto fresh = std::make_unique<GameContext>();
    fresh->video = video;
    game = std::move(*fresh);
    // What the game keeps beside the context goes back to its start too: the
    // continue file on disk through the real file calls, the rules' events
    // carried out by nobody until start-up wires them (the records' hooks too),
    // the maze drawn afresh.
    continueFileOps = defaultContinueFileOps;
    heldSave = nullptr;
    setPlayEventHandler(nullptr);
    setMazeCaching(true);
    gameRecordHooks = {};
    setFrameOverlay(nullptr);
    forgetTypedKey();
    setKeysAreButtons(false);
    for (void (*reset)() : resetsAbove()) reset();
}
