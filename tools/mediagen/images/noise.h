#pragma once
// Fixed-seed hashing and value noise: the same call always draws the same
// texture, so a run of the generator repeats byte for byte.
#include <cstdint>

uint32_t hash3(int x, int y, int seed);
// 0..1 from the hash.
float hashUnit(int x, int y, int seed);
// Smooth value noise at (x, y) with cells of the given size; with a period
// (in cells) the texture wraps around seamlessly.
float valueNoise(float x, float y, float cell, int seed, int period = 0);
// Sum of octaves of value noise, 0..1.
float fractalNoise(float x, float y, float cell, int octaves, int seed, int period = 0);

// A small fixed-seed generator for scattering decorations.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float unit() { return float(next() & 0xffffff) / float(0x1000000); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % uint32_t(n)); }

private:
    uint32_t state_;
};
