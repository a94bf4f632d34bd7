#include "route_planner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "core/game_context.h"
#include "game/enemies.h"
#include "game/maze_rules.h"

namespace {

constexpr int Side = 17;  // tiles 1..15 and the border around them
constexpr int TilePixels = 16;
constexpr int TouchPixels = 12;  // boxes of 12 touch when 12 apart
constexpr int FramesPerTile = 8;
constexpr double Never = 1e9;

const char* const Directions[4] = {"left", "right", "up", "down"};
const int StepCol[4] = {-1, 1, 0, 0};
const int StepRow[4] = {0, 0, -1, 1};

int directionIndex(const std::string& name) {
    for (int d = 0; d < 4; ++d) {
        if (name == Directions[d]) return d;
    }
    return -1;
}

using Grid = std::vector<double>;
int at(int col, int row) { return col * Side + row; }

// Pixel distance along the maze from the enemy's place to every tile, then
// the frames it needs to come within touching distance of it.
void addEnemyThreat(const PlayState& play, int i, Grid& threat) {
    const Enemy& e = play.enemies[i];
    const int kind = enemyKind(i);
    if (kind <= 0) return;
    const double speed = std::max(0.1f, play.enemySpeed[kind - 1]) * game.scale;
    const double tile = TilePixels * game.scale;
    const int d = directionIndex(e.dir);
    const double off = std::fabs(e.offsetX) + std::fabs(e.offsetY);
    Grid dist(Side * Side, Never);
    auto seed = [&](int col, int row, double value) {
        if (col < 1 || col > 15 || row < 1 || row > 15) return;
        if (value < dist[at(col, row)]) dist[at(col, row)] = value;
    };
    int fromCol = e.col, fromRow = e.row;
    if (d >= 0 && off > 0) {
        // Between two tiles it can only go on to the next one.
        fromCol = e.col + StepCol[d];
        fromRow = e.row + StepRow[d];
        seed(fromCol, fromRow, tile - off);
    } else {
        seed(e.col, e.row, 0);
    }
    // Dijkstra on equal steps: a plain queue in order of distance.
    std::vector<int> order;
    if (fromCol >= 1 && fromCol <= 15 && fromRow >= 1 && fromRow <= 15) order.push_back(at(fromCol, fromRow));
    for (size_t head = 0; head < order.size(); ++head) {
        const int cell = order[head];
        const int col = cell / Side, row = cell % Side;
        for (int k = 0; k < 4; ++k) {
            if (!canMove(col, row, Directions[k])) continue;
            const int next = at(col + StepCol[k], row + StepRow[k]);
            if (dist[next] <= dist[cell] + tile) continue;
            dist[next] = dist[cell] + tile;
            order.push_back(next);
        }
    }
    // The tile it is leaving is close now, and only now.
    if (d >= 0 && off > 0) seed(e.col, e.row, off);
    for (int cell = 0; cell < Side * Side; ++cell) {
        if (dist[cell] >= Never) continue;
        const double frames = std::max(0.0, dist[cell] - TouchPixels * game.scale) / speed;
        threat[cell] = std::min(threat[cell], frames);
    }
}

bool isTarget(const PlayState& play, int col, int row) {
    if (play.fruitsLeft > 0) {
        const int code = play.maze[col][row];
        return code >= 100 && code <= 115;
    }
    const LevelSlot& exit = play.levelStore[play.levelIndex].slots[1];
    return col == exit.col && row == exit.row;
}

}  // namespace

std::string RoutePlanner::nextStep(const PlayState& play) {
    const Player& p = play.player;
    Grid threat(Side * Side, Never);
    for (int i = 0; i < EnemySlots; ++i) addEnemyThreat(play, i, threat);

    // Untouchable while blinking: threats that come before it ends do not count.
    auto safe = [&](int cell, int arrival) {
        if (arrival > horizon) return true;
        const int leaves = arrival + FramesPerTile;
        if (leaves < p.blink) return true;
        return threat[cell] > leaves + margin;
    };

    // Breadth first from the figure; first steps remembered per tile.
    auto search = [&](bool careful) {
        std::vector<int> steps(Side * Side, -1), first(Side * Side, -1);
        std::deque<int> queue;
        const int start = at(p.col, p.row);
        steps[start] = 0;
        queue.push_back(start);
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int col = cell / Side, row = cell % Side;
            if (cell != start && isTarget(play, col, row)) return first[cell];
            for (int k = 0; k < 4; ++k) {
                if (!canMove(col, row, Directions[k])) continue;
                const int next = at(col + StepCol[k], row + StepRow[k]);
                if (steps[next] >= 0) continue;
                const int arrival = (steps[cell] + 1) * FramesPerTile;
                if (careful && !safe(next, arrival)) continue;
                steps[next] = steps[cell] + 1;
                first[next] = cell == start ? k : first[cell];
                queue.push_back(next);
            }
        }
        return -1;
    };

    int step = search(true);
    if (step < 0 && framesWaiting_ > patience) step = search(false);
    if (step >= 0) {
        framesWaiting_ = 0;
        return Directions[step];
    }
    ++framesWaiting_;

    // No clear way: wait where the threat is furthest off, or step there.
    const int here = at(p.col, p.row);
    double best = threat[here];
    int bestStep = -1;
    for (int k = 0; k < 4; ++k) {
        if (!canMove(p.col, p.row, Directions[k])) continue;
        const int next = at(p.col + StepCol[k], p.row + StepRow[k]);
        const double slack = threat[next] - FramesPerTile;
        if (slack > best + 2) {
            best = slack;
            bestStep = k;
        }
    }
    if (bestStep >= 0 && threat[here] < 2 * FramesPerTile + margin) return Directions[bestStep];
    return "";
}
