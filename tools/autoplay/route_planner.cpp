#include "route_planner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "game/enemies.h"
#include "game/game_context.h"
#include "game/maze_rules.h"

namespace {

constexpr int Side = 17;  // tiles 1..15 and the border around them
constexpr int TouchPixels = 12;  // boxes of 12 touch when 12 apart
constexpr int FramesPerTile = 8;
constexpr double Never = 1e9;

// The game's four ways to walk: left, right, up, down.
const Direction* const* const Directions = WalkingDirections;

int directionIndex(const std::string& name) {
    for (int d = 0; d < 4; ++d) {
        if (name == Directions[d]->name) return d;
    }
    return -1;
}

using Grid = std::vector<double>;
int at(int col, int row) { return col * Side + row; }

bool open(int col, int row, int d) { return canMove(col, row, Directions[d]->name); }
int reverse(int d) { return d ^ 1; }  // left<->right, up<->down

// Pixel distance along the maze from the enemy's place to every tile, then
// the frames it needs to come within touching distance of it. An enemy walks
// on through a corridor, chooses at a junction (never straight back) and
// turns back only at a dead end.
void addEnemyThreat(const PlayState& play, int i, Grid& threat) {
    const Enemy& e = play.enemies[i];
    const int kind = enemyKind(i);
    if (kind <= 0) return;
    const double speed = std::max(0.1f, play.enemySpeed[kind - 1]) * game.scale;
    const double tile = TilePixels * game.scale;
    const int d = directionIndex(e.dir);
    const double off = std::fabs(e.offsetX) + std::fabs(e.offsetY);

    // States: arriving on a tile with a heading (4 = none: free to go anywhere).
    std::vector<double> dist(Side * Side * 5, Never);
    std::vector<int> order;
    auto reach = [&](int col, int row, int heading, double value) {
        if (col < 1 || col > 15 || row < 1 || row > 15) return;
        const int state = at(col, row) * 5 + heading;
        if (value >= dist[state]) return;
        dist[state] = value;
        order.push_back(state);
    };
    Grid near(Side * Side, Never);
    if (d >= 0 && off > 0) {
        reach(e.col + Directions[d]->dCol, e.row + Directions[d]->dRow, d, tile - off);
        near[at(e.col, e.row)] = off;  // the tile it is leaving is close now, and only now
    } else if (d >= 0) {
        // It has just chosen: it leaves its tile that way.
        near[at(e.col, e.row)] = 0;
        reach(e.col + Directions[d]->dCol, e.row + Directions[d]->dRow, d, tile);
    } else {
        reach(e.col, e.row, 4, 0);
    }
    // Distances only grow by whole tiles: a label-correcting sweep settles them.
    for (size_t head = 0; head < order.size(); ++head) {
        const int state = order[head];
        const double here = dist[state];
        const int cell = state / 5, heading = state % 5;
        const int col = cell / Side, row = cell % Side;
        bool choices[4] = {};
        if (heading == 4) {
            for (int k = 0; k < 4; ++k) choices[k] = open(col, row, k);
        } else {
            const bool ahead = open(col, row, heading);
            bool side = false;
            for (int k = 0; k < 4; ++k) {
                if (k != heading && k != reverse(heading) && open(col, row, k)) side = true;
            }
            if (ahead && !side) {
                choices[heading] = true;
            } else {
                for (int k = 0; k < 4; ++k) choices[k] = k != reverse(heading) && open(col, row, k);
                if (!ahead && !side) choices[reverse(heading)] = open(col, row, reverse(heading));
            }
        }
        for (int k = 0; k < 4; ++k) {
            if (choices[k]) reach(col + Directions[k]->dCol, row + Directions[k]->dRow, k, here + tile);
        }
    }
    for (int cell = 0; cell < Side * Side; ++cell) {
        double best = near[cell];
        for (int heading = 0; heading < 5; ++heading) best = std::min(best, dist[cell * 5 + heading]);
        if (best >= Never) continue;
        const double frames = std::max(0.0, best - TouchPixels * game.scale) / speed;
        threat[cell] = std::min(threat[cell], frames);
    }
}

bool isTarget(const PlayState& play, int col, int row) {
    if (play.fruitsLeft > 0) {
        return isFruit(play.maze[col][row]);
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
                if (!canMove(col, row, Directions[k]->name)) continue;
                const int next = at(col + Directions[k]->dCol, row + Directions[k]->dRow);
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
        return Directions[step]->name;
    }
    ++framesWaiting_;

    // No clear way: wait where the threat is furthest off, or step there.
    const int here = at(p.col, p.row);
    double best = threat[here];
    int bestStep = -1;
    for (int k = 0; k < 4; ++k) {
        if (!canMove(p.col, p.row, Directions[k]->name)) continue;
        const int next = at(p.col + Directions[k]->dCol, p.row + Directions[k]->dRow);
        const double slack = threat[next] - FramesPerTile;
        if (slack > best + 2) {
            best = slack;
            bestStep = k;
        }
    }
    if (bestStep >= 0 && threat[here] < 2 * FramesPerTile + margin) return Directions[bestStep]->name;
    return "";
}
