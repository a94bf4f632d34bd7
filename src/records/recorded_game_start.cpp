#include "records/recorded_game_start.h"

#include "frontend/starters.h"
#include "game/continue_file.h"
#include "game/game_context.h"
#include "game/play_sequence.h"
#include "game/skills.h"

void startRecordedGame(int startLevel, int skill, bool continued) {
    if (!continued) {
        applySkill(skill);
        startGameAt(startLevel - 1);
        return;
    }
    loadContinueFile();
    startGameTransition();
    game.input.clearClick();
    game.input.clearKeys();
}
