#include "game/continue_scale.h"

#include <climits>

namespace {

int multiplied(int value, int scale) {
    const long long product = static_cast<long long>(value) * scale;
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

}  // namespace

// The player walks 2 * scale pixels a frame and the enemies a multiple of
// 0.5 * scale, so every offset divides exactly.
ContinueSnapshot inFileScale(const ContinueSnapshot& snapshot, int scale) {
    ContinueSnapshot out = snapshot;
    if (scale <= 1) return out;
    const float factor = static_cast<float>(scale);
    for (Enemy& enemy : out.enemies) {
        enemy.offsetX /= factor;
        enemy.offsetY /= factor;
    }
    out.player.offsetX /= scale;
    out.player.offsetY /= scale;
    return out;
}

void toGameScale(ContinueSnapshot& snapshot, int scale) {
    if (scale <= 1) return;
    const float factor = static_cast<float>(scale);
    for (Enemy& enemy : snapshot.enemies) {
        enemy.offsetX *= factor;
        enemy.offsetY *= factor;
    }
    snapshot.player.offsetX = multiplied(snapshot.player.offsetX, scale);
    snapshot.player.offsetY = multiplied(snapshot.player.offsetY, scale);
}
