#include "platform/random.h"

#include <cstdint>

namespace {

// The feedback taps: each number is the sum of those 31 and 3 places back.
constexpr int Degree = 31;
constexpr int Separation = 3;
// Outputs thrown away after seeding, so the seed's traces have mixed in.
constexpr int WarmUp = 10 * Degree;

struct Generator {
    uint32_t state[Degree];
    int front;  // the newer tap, Separation places ahead of rear
    int rear;

    void seed(unsigned value) {
        // The seed fills the table through the minimal standard generator,
        // 16807 x mod 2^31 - 1, in Schrage's form as glibc writes it (on the
        // seed taken as a signed 32-bit number, negative seeds included).
        int32_t word = static_cast<int32_t>(value == 0 ? 1u : value);
        state[0] = static_cast<uint32_t>(word);
        for (int i = 1; i < Degree; ++i) {
            const int32_t hi = word / 127773;
            const int32_t lo = word % 127773;
            word = 16807 * lo - 2836 * hi;
            if (word < 0) word += 2147483647;
            state[i] = static_cast<uint32_t>(word);
        }
        front = Separation;
        rear = 0;
        for (int i = 0; i < WarmUp; ++i) next();
    }

    int next() {
        // Wrapping 32-bit sums; the lowest bit, the least random, is dropped.
        const uint32_t sum = state[front] + state[rear];
        state[front] = sum;
        front = (front + 1) % Degree;
        rear = (rear + 1) % Degree;
        return static_cast<int>(sum >> 1);
    }
};

RandomPosition position;

Generator& generator() {
    static Generator g = [] {
        Generator fresh{};
        fresh.seed(1);
        return fresh;
    }();
    return g;
}

}  // namespace

void seedRandom(unsigned seed) {
    generator().seed(seed);
    position = {seed, 0};
}

int nextRandom() {
    ++position.draws;
    return generator().next();
}

RandomPosition randomPosition() { return position; }

void moveRandomTo(const RandomPosition& target) {
    seedRandom(target.seed);
    Generator& g = generator();
    for (unsigned long long i = 0; i < target.draws; ++i) g.next();
    position.draws = target.draws;
}
