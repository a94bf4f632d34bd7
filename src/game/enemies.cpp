// The enemies: fractional speeds with the overshoot carried from tile to tile,
// a new direction at every junction and dead end, an occasional straight chase
// when the player shares a row or a column, and the hit test.
#include "game/enemies.h"

#include <cstdlib>

#include "core/game_context.h"
#include "core/shared_helpers.h"
#include "game/maze_rules.h"
#include "game/play_events.h"

namespace {

int bandStart(const std::string& direction) {
    if (direction == "right") return 0;
    if (direction == "left") return 16;
    if (direction == "down") return 32;
    if (direction == "up") return 48;
    return -1;
}

const char* const RandomDirections[4] = {"left", "right", "up", "down"};

bool anyWayOut(int col, int row) {
    for (const char* d : RandomDirections) {
        if (canMove(col, row, d)) return true;
    }
    return false;
}

}  // namespace

int enemyKind(int i) {
    const PlayState& play = game.play;
    if (play.levelIndex < 0 || play.levelIndex >= static_cast<int>(play.levelStore.size())) return 0;
    const int kind = play.levelStore[play.levelIndex].slots[i + 2].kind;
    // Kinds the game has no sprite or table entry for never walk.
    return kind >= 1 && kind <= EnemyKinds ? kind : 0;
}

const char* opposite(const std::string& direction) {
    if (direction == "down") return "up";
    if (direction == "up") return "down";
    if (direction == "left") return "right";
    if (direction == "right") return "left";
    return "none";
}

std::string chooseDirection(int i, int k) {
    PlayState& play = game.play;
    Enemy& enemy = play.enemies[i];
    const std::string previous = enemy.dir;
    const int c = enemy.col, r = enemy.row;
    const int pc = play.player.col, pr = play.player.row;

    std::string result;
    bool chased = false;
    if (play.chaseChance[k] > 1 && std::rand() % 10 < play.chaseChance[k]) {
        // Only the first tile towards the player is looked at: the enemy
        // charges even if a wall stands further along the line.
        if (c == pc && r > pr && canMove(c, r, "up")) { result = "up"; chased = true; }
        else if (c == pc && r < pr && canMove(c, r, "down")) { result = "down"; chased = true; }
        else if (r == pr && c < pc && canMove(c, r, "right")) { result = "right"; chased = true; }
        else if (r == pr && c > pc && canMove(c, r, "left")) { result = "left"; chased = true; }
    }

    if (!chased) {
        // Walled in on all four sides: stand and look again next frame rather
        // than drawing directions for ever.
        if (!anyWayOut(c, r)) return "none";
        // Turning back is refused three times, so an enemy prefers to go on
        // but still leaves a dead end.
        int refusals = 0;
        for (;;) {
            const char* d = RandomDirections[std::rand() % 4];
            const bool free = canMove(c, r, d);
            if (enemy.dir == opposite(d) && refusals <= 2) {
                refusals += 1;
                continue;
            }
            if (free) {
                result = d;
                break;
            }
        }
    }

    if (result != previous) enemy.animCounter = bandStart(result);
    return result;
}

void stepEnemy(int i, int k, const std::string& direction) {
    Enemy& enemy = game.play.enemies[i];
    const int s = game.scale;
    const float v = game.play.enemySpeed[k] * static_cast<float>(s);
    const float tile = static_cast<float>(16 * s);

    float* offset = nullptr;
    int* coordinate = nullptr;
    float sign = 1.0f;
    const char* side[2] = {nullptr, nullptr};
    if (direction == "down") { offset = &enemy.offsetY; coordinate = &enemy.row; sign = 1.0f; side[0] = "left"; side[1] = "right"; }
    else if (direction == "up") { offset = &enemy.offsetY; coordinate = &enemy.row; sign = -1.0f; side[0] = "left"; side[1] = "right"; }
    else if (direction == "right") { offset = &enemy.offsetX; coordinate = &enemy.col; sign = 1.0f; side[0] = "up"; side[1] = "down"; }
    else if (direction == "left") { offset = &enemy.offsetX; coordinate = &enemy.col; sign = -1.0f; side[0] = "up"; side[1] = "down"; }
    else return;

    *offset += sign * v;

    const int start = bandStart(direction);
    enemy.animCounter += 1;
    if (enemy.animCounter >= start + 16) enemy.animCounter = start;

    if (sign * *offset < tile) return;

    // Whatever went past the tile is kept, so speed 1.5 gives 11, 11, 10
    // frames a tile.
    *offset -= sign * tile;
    *coordinate += sign > 0 ? 1 : -1;

    if (!canMove(enemy.col, enemy.row, direction)) {
        *offset = 0.0f;
        enemy.dir = chooseDirection(i, k);
    } else if (canMove(enemy.col, enemy.row, side[0]) || canMove(enemy.col, enemy.row, side[1])) {
        enemy.dir = chooseDirection(i, k);
        // A turn starts from the tile's corner; going straight on keeps the overshoot.
        if (enemy.dir != direction) *offset = 0.0f;
    }
}

void moveEnemies() {
    for (int i = 0; i < EnemySlots; ++i) {
        const int kind = enemyKind(i);
        if (kind <= 0) continue;
        Enemy& enemy = game.play.enemies[i];
        if (enemy.dir == "none") {
            enemy.dir = chooseDirection(i, kind - 1);
        } else {
            // A copy: the step may choose a new direction into the same field.
            const std::string direction = enemy.dir;
            stepEnemy(i, kind - 1, direction);
        }
    }
}

void checkHits() {
    PlayState& play = game.play;
    Player& player = play.player;
    const int s = game.scale;
    const int size = 12 * s;
    for (int i = 0; i < EnemySlots && player.blink == 0; ++i) {
        if (enemyKind(i) <= 0) continue;
        const Enemy& enemy = play.enemies[i];
        const int px = (player.col - 1) * 16 * s + player.offsetX;
        const int py = (player.row - 1) * 16 * s + player.offsetY;
        const int ex = static_cast<int>(static_cast<float>((enemy.col - 1) * 16 * s) + enemy.offsetX);
        const int ey = static_cast<int>(static_cast<float>((enemy.row - 1) * 16 * s) + enemy.offsetY);
        if (!boxesOverlap(px, py, size, size, ex, ey, size, size)) continue;

        raisePlayEvent(PlayEvent::PlayerTouched);
        if (play.lives != 0) {
            play.lives -= 1;
            player.blink = 4 * game.fps;
        } else {
            // The game is over; a second enemy touching in the same frame
            // must not start the game-over page again.
            raisePlayEvent(PlayEvent::GameOver);
            return;
        }
    }
}
