// The player's walk: two scaled pixels a frame, so eight frames a tile at
// every scale, with the walking animation of the direction.
#include "game/player.h"

#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/scoring.h"

void stepPlayer(const std::string& direction) {
    Player& player = game.play.player;
    const int s = game.scale;
    const Direction& rule = directionNamed(direction);
    if (rule.sheetRow < 0) return;

    player.offsetX += rule.dCol * 2 * s;
    player.offsetY += rule.dRow * 2 * s;

    const int F = player.framesPerDirection;
    // Each row of the sheet holds four pictures of the walk.
    const int bandStart = rule.sheetRow * 4 * F;
    const int bandEnd = bandStart + 4 * F;
    if (player.animDir != direction) {
        player.animDir = player.moveDir;
        player.animCounter = bandStart;
    } else {
        player.animCounter += 1;
    }
    if (player.animCounter >= bandEnd) player.animCounter = bandStart;

    const int tile = TilePixels * s;
    bool arrived = false;
    if (rule.dCol > 0 && player.offsetX == tile) { player.offsetX = 0; player.col += 1; arrived = true; }
    if (rule.dCol < 0 && player.offsetX == -tile) { player.offsetX = 0; player.col -= 1; arrived = true; }
    if (rule.dRow > 0 && player.offsetY == tile) { player.offsetY = 0; player.row += 1; arrived = true; }
    if (rule.dRow < 0 && player.offsetY == -tile) { player.offsetY = 0; player.row -= 1; arrived = true; }
    if (arrived) tileArrival();
}

int blinkAfterThisFrame() {
    const PlayState& play = game.play;
    const int blink = play.player.blink;
    // Frozen while the game is paused.
    return blink > 0 && !play.quitQuestionOpen ? blink - 1 : blink;
}

void countDownBlinking() { game.play.player.blink = blinkAfterThisFrame(); }
