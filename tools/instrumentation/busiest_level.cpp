#include "instrumentation/busiest_level.h"

#include "core/game_context.h"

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
    for (int level = 0; level < 59; ++level) {
        if (enemiesIn(level) > enemiesIn(best)) best = level;
    }
    return best;
}

}  // namespace instrumentation
