#include "game/game_context.h"

#include <memory>

GameContext game;

void resetGameContext() {
    Video video = game.video;
    // The context is too large for the stack; build the fresh one on the heap.
    auto fresh = std::make_unique<GameContext>();
    fresh->video = video;
    game = std::move(*fresh);
}
