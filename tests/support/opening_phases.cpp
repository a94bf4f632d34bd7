#include "support/opening_phases.h"

#include "game/game_context.h"
#include "game/play_sequence.h"

namespace testing_support {

OpeningPhases playOpening(int limit) {
    OpeningPhases phases;
    for (int frame = 0; frame < limit && !game.subState.empty(); ++frame) {
        if (phases.empty() || phases.back().first != game.subState) phases.push_back({game.subState, 0});
        phases.back().second += 1;
        game.input.poll();
        playFrame();
    }
    return phases;
}

}  // namespace testing_support
