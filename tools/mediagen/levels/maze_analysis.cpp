#include "maze_analysis.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <random>
#include <vector>

namespace levelgen {

namespace {

constexpr int kSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

struct Tile {
    int col, row;
};

// Shortest tour over the metric closure: points[0] is the start, the last
// point the exit, the ones between the fruits in any order.
using Matrix = std::vector<std::vector<int>>;

int exactTour(const Matrix& d) {
    const int fruits = static_cast<int>(d.size()) - 2;
    const int last = fruits + 1;
    if (fruits == 0) return d[0][last];
    const int full = (1 << fruits) - 1;
    // best[set][i]: shortest walk from the start eating the fruits in set, ending on fruit i.
    std::vector<int> best(static_cast<size_t>(full + 1) * fruits, INT_MAX);
    for (int i = 0; i < fruits; ++i) best[(1u << i) * fruits + i] = d[0][i + 1];
    for (int set = 1; set <= full; ++set) {
        for (int i = 0; i < fruits; ++i) {
            const int here = best[static_cast<size_t>(set) * fruits + i];
            if (here == INT_MAX || !(set & (1 << i))) continue;
            for (int j = 0; j < fruits; ++j) {
                if (set & (1 << j)) continue;
                int& next = best[static_cast<size_t>(set | (1 << j)) * fruits + j];
                next = std::min(next, here + d[i + 1][j + 1]);
            }
        }
    }
    int answer = INT_MAX;
    for (int i = 0; i < fruits; ++i)
        answer = std::min(answer, best[static_cast<size_t>(full) * fruits + i] + d[i + 1][last]);
    return answer;
}

int tourLength(const Matrix& d, const std::vector<int>& order) {
    int total = 0;
    for (size_t i = 1; i < order.size(); ++i) total += d[order[i - 1]][order[i]];
    return total;
}

// Reversals (2-opt) and single-point moves until neither shortens the tour;
// the first and last points stay where they are.
void improveTour(const Matrix& d, std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    for (bool improved = true; improved;) {
        improved = false;
        for (int i = 1; i + 1 < n; ++i) {
            for (int j = i + 1; j + 1 < n; ++j) {
                const int a = order[i - 1], b = order[i], c = order[j], e = order[j + 1];
                if (d[a][c] + d[b][e] < d[a][b] + d[c][e]) {
                    std::reverse(order.begin() + i, order.begin() + j + 1);
                    improved = true;
                }
            }
        }
        for (int i = 1; i + 1 < n; ++i) {
            const int p = order[i];
            const int removed = d[order[i - 1]][p] + d[p][order[i + 1]] - d[order[i - 1]][order[i + 1]];
            for (int j = 1; j < n; ++j) {
                // Insert p between order[j - 1] and order[j], both other than p.
                if (j == i || j == i + 1) continue;
                const int added = d[order[j - 1]][p] + d[p][order[j]] - d[order[j - 1]][order[j]];
                if (added < removed) {
                    order.erase(order.begin() + i);
                    order.insert(order.begin() + (j > i ? j - 1 : j), p);
                    improved = true;
                    break;
                }
            }
        }
    }
}

// Nearest neighbour, improved, then a fixed number of random kicks (three
// inner segments swapped) each followed by improvement, keeping the best.
// The generator is seeded so the same maze always gets the same figure.
int estimatedTour(const Matrix& d) {
    const int n = static_cast<int>(d.size());
    std::vector<int> order{0};
    std::vector<bool> used(n, false);
    used[0] = used[n - 1] = true;
    for (int k = 1; k < n - 1; ++k) {
        int from = order.back(), pick = -1;
        for (int j = 1; j < n - 1; ++j)
            if (!used[j] && (pick < 0 || d[from][j] < d[from][pick])) pick = j;
        used[pick] = true;
        order.push_back(pick);
    }
    order.push_back(n - 1);
    improveTour(d, order);

    std::vector<int> best = order;
    int bestLength = tourLength(d, best);
    std::mt19937 random(12345);
    const int inner = n - 2;
    for (int kick = 0; inner >= 4 && kick < 200; ++kick) {
        std::vector<int> tried = best;
        int cut[3];
        for (int& c : cut) c = 1 + static_cast<int>(random() % static_cast<unsigned>(inner - 1));
        std::sort(cut, cut + 3);
        if (cut[0] == cut[1] || cut[1] == cut[2]) continue;
        std::rotate(tried.begin() + cut[0], tried.begin() + cut[1], tried.begin() + cut[2]);
        improveTour(d, tried);
        const int length = tourLength(d, tried);
        if (length < bestLength) {
            bestLength = length;
            best = tried;
        }
    }
    return bestLength;
}

}  // namespace

bool isPassable(const CompiledLevel& level, int col, int row) {
    return insideMaze(col, row) && !isWallCode(level.tiles[col][row]);
}

int passableNeighbours(const CompiledLevel& level, int col, int row) {
    int count = 0;
    for (const auto& step : kSteps) count += isPassable(level, col + step[0], row + step[1]);
    return count;
}

DistanceGrid distancesFrom(const CompiledLevel& level, int col, int row) {
    DistanceGrid dist;
    for (auto& column : dist) column.fill(kUnreachable);
    if (!isPassable(level, col, row)) return dist;
    std::deque<Tile> queue{{col, row}};
    dist[col][row] = 0;
    while (!queue.empty()) {
        const Tile here = queue.front();
        queue.pop_front();
        for (const auto& step : kSteps) {
            const int c = here.col + step[0], r = here.row + step[1];
            if (!isPassable(level, c, r) || dist[c][r] != kUnreachable) continue;
            dist[c][r] = dist[here.col][here.row] + 1;
            queue.push_back({c, r});
        }
    }
    return dist;
}

int passableCellCount(const CompiledLevel& level) {
    int count = 0;
    for (int col = 1; col <= kMazeSize; ++col)
        for (int row = 1; row <= kMazeSize; ++row) count += isPassable(level, col, row);
    return count;
}

int deadEndCount(const CompiledLevel& level) {
    int count = 0;
    for (int col = 1; col <= kMazeSize; ++col)
        for (int row = 1; row <= kMazeSize; ++row)
            count += isPassable(level, col, row) && passableNeighbours(level, col, row) == 1;
    return count;
}

WalkLength shortestWalk(const CompiledLevel& level) {
    std::vector<Tile> points{{level.start().col, level.start().row}};
    for (int col = 1; col <= kMazeSize; ++col)
        for (int row = 1; row <= kMazeSize; ++row)
            if (isFruitCode(level.tiles[col][row])) points.push_back({col, row});
    points.push_back({level.exit().col, level.exit().row});
    // A fruit outside the visible maze can never be eaten.
    for (int col = 0; col < kGridSize; ++col)
        for (int row = 0; row < kGridSize; ++row)
            if (!insideMaze(col, row) && isFruitCode(level.tiles[col][row])) return {};

    const int n = static_cast<int>(points.size());
    Matrix d(n, std::vector<int>(n, 0));
    for (int i = 0; i < n; ++i) {
        const DistanceGrid dist = distancesFrom(level, points[i].col, points[i].row);
        for (int j = 0; j < n; ++j) {
            d[i][j] = dist[points[j].col][points[j].row];
            if (d[i][j] == kUnreachable) return {};
        }
    }
    const int fruits = n - 2;
    if (fruits <= kExactWalkFruits) return {exactTour(d), true};
    return {estimatedTour(d), false};
}

}  // namespace levelgen
