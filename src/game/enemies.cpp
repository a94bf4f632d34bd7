// The enemies: fractional speeds with the overshoot carried from tile to tile,
// a new direction at every junction and dead end, an occasional straight chase
// when the player shares a row or a column, and the hit test.
#include "game/enemies.h"


#include "game/game_context.h"
#include "game/maze_rules.h"
#include "game/play_events.h"
#include "game/play_sequence.h"
#include "game/shared_helpers.h"
#include "platform/random.h"

namespace {

// An enemy's sheet shows four counts of each of its four pictures per direction.
int bandStart(const std::string& direction) {
    const int row = directionNamed(direction).sheetRow;
    return row < 0 ? -1 : row * 16;
}

bool anyWayOut(int col, int row) {
    for (const Direction* d : WalkingDirections) {
        if (canMove(col, row, d->name)) return true;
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

const char* opposite(const std::string& direction) { return directionNamed(direction).opposite; }

std::string chooseDirection(int i, int k) {
    PlayState& play = game.play;
    Enemy& enemy = play.enemies[i];
    const std::string previous = enemy.dir;
    const int c = enemy.col, r = enemy.row;
    const int pc = play.player.col, pr = play.player.row;

    std::string result;
    bool chased = false;
    if (play.chaseChance[k] > 1 && nextRandom() % 10 < play.chaseChance[k]) {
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
            const char* d = WalkingDirections[nextRandom() % 4]->name;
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
    const float tile = static_cast<float>(TilePixels * s);

    const Direction& way = directionNamed(direction);
    if (way.sheetRow < 0) return;
    const bool across = way.dCol != 0;
    float* offset = across ? &enemy.offsetX : &enemy.offsetY;
    int* coordinate = across ? &enemy.col : &enemy.row;
    const float sign = static_cast<float>(across ? way.dCol : way.dRow);
    // The two ways to turn off this line.
    const char* side[2] = {across ? directions::up.name : directions::left.name,
                           across ? directions::down.name : directions::right.name};

    *offset += sign * v;

    const int start = bandStart(direction);
    enemy.animCounter += 1;
    if (enemy.animCounter >= start + 16) enemy.animCounter = start;

    if (sign * *offset < tile) return;

    // Whatever went past the tile is kept, so speed 1.5 gives 11, 11, 10
    // frames a tile.
    *offset -= sign * tile;
    *coordinate += across ? way.dCol : way.dRow;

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
        const int px = tileCorner(player.col, s) + player.offsetX;
        const int py = tileCorner(player.row, s) + player.offsetY;
        const int ex = static_cast<int>(static_cast<float>(tileCorner(enemy.col, s)) + enemy.offsetX);
        const int ey = static_cast<int>(static_cast<float>(tileCorner(enemy.row, s)) + enemy.offsetY);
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

void enemyAppearStep() {
    for (int i = 0; i < EnemySlots; ++i) {
        if (enemyKind(i) <= 0) continue;
        const Enemy& enemy = game.play.enemies[i];
        spawnEnemyEffect(static_cast<int>(tileScreenX(enemy.col) + enemy.offsetX),
                         static_cast<int>(tileScreenY(enemy.row) + enemy.offsetY));
    }
}
