// The player's walk: two scaled pixels a frame, so eight frames a tile at
// every scale, with the walking animation of the direction.
#include "game/player.h"

#include "core/game_context.h"
#include "game/scoring.h"

namespace {

struct WalkRule {
    const char* name;
    int dx, dy;      // offset change per frame, in units of 2*scale
    int bandStart;   // first animation count of the direction, in frames per direction
};

// Animation bands follow the rows of the player's sheet: right, left, down, up.
const WalkRule WalkRules[4] = {
    {"down", 0, 1, 8},
    {"up", 0, -1, 12},
    {"right", 1, 0, 0},
    {"left", -1, 0, 4},
};

}  // namespace

void stepPlayer(const std::string& direction) {
    Player& player = game.play.player;
    const int s = game.scale;
    const WalkRule* rule = nullptr;
    for (const WalkRule& candidate : WalkRules) {
        if (direction == candidate.name) rule = &candidate;
    }
    if (!rule) return;

    player.offsetX += rule->dx * 2 * s;
    player.offsetY += rule->dy * 2 * s;

    const int F = player.framesPerDirection;
    const int bandStart = rule->bandStart * F;
    const int bandEnd = bandStart + 4 * F;
    if (player.animDir != direction) {
        player.animDir = player.moveDir;
        player.animCounter = bandStart;
    } else {
        player.animCounter += 1;
    }
    if (player.animCounter >= bandEnd) player.animCounter = bandStart;

    const int tile = 16 * s;
    bool arrived = false;
    if (rule->dx > 0 && player.offsetX == tile) { player.offsetX = 0; player.col += 1; arrived = true; }
    if (rule->dx < 0 && player.offsetX == -tile) { player.offsetX = 0; player.col -= 1; arrived = true; }
    if (rule->dy > 0 && player.offsetY == tile) { player.offsetY = 0; player.row += 1; arrived = true; }
    if (rule->dy < 0 && player.offsetY == -tile) { player.offsetY = 0; player.row -= 1; arrived = true; }
    if (arrived) tileArrival();
}

int blinkAfterThisFrame() {
    const PlayState& play = game.play;
    const int blink = play.player.blink;
    // Frozen while the game is paused.
    return blink > 0 && !play.quitQuestionOpen ? blink - 1 : blink;
}

void countDownBlinking() { game.play.player.blink = blinkAfterThisFrame(); }
