#include "instrumentation/busiest_level.h"

#include "game/game_context.h"
#include "game/level_setup.h"

namespace instrumentation {

int enemiesIn(int levelIndex) {
    int count = 0;
    for (int i = 0; i < EnemySlots; ++i) {
        const int kind = game.play.levelStore[levelIndex].slots[i + 2].kind;
        if (kind >= 1 && kind <= EnemyKinds) ++count;
    }
    return count;
}

int busiestLevel() {
    int best = 0;
    for (int level = 0; level < PlayableLevels - 1; ++level) {
        if (enemiesIn(level) > enemiesIn(best)) best = level;
    }
    return best;
}

}  // namespace instrumentation
