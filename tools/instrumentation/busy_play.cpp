#include "instrumentation/busy_play.h"

#include <cstdlib>

#include "game/game_context.h"
#include "instrumentation/play_entry.h"

namespace instrumentation {

namespace {

// A new pop-up now and then, up to six at once, of scores a fruit can give.
void keepPopups() {
    PlayState& play = game.play;
    if (play.scorePopups.size() < 6 && play.playFrames % 5 == 0) {
        ScorePopup popup;
        popup.x = static_cast<float>((std::rand() % 200) * game.scale);
        popup.y = static_cast<float>((std::rand() % 200) * game.scale);
        popup.value = 100 * (1 + std::rand() % 9);
        play.scorePopups.push_back(popup);
    }
}

}  // namespace

void startBusyPlay(int levelIndex) {
    enterPlay(levelIndex);
    game.play.fruitsLeft = 0;
}

bool keepPlayBusy(int levelIndex) {
    const bool restarted = !inPlayPhase();
    if (restarted) startBusyPlay(levelIndex);
    PlayState& play = game.play;
    play.lives = 9;
    if (play.exitCountdown > 0 && play.exitCountdown < 30) play.exitCountdown += 200;
    keepPopups();
    return restarted;
}

}  // namespace instrumentation
