/*
 * Deterministic noise: hash3 mixes integer coordinates and a seed into 32 bits, hashUnit maps that
 * to 0..1, valueNoise smoothly interpolates hashed lattice corners, and fractalNoise adds octaves
 * of it. With a period, corner coordinates wrap so the texture tiles.
 */
#include "images/noise.h"

#include <cmath>

uint32_t hash3(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(seed) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// The low 24 bits divided by their maximum give 0..1 with both ends included.
float hashUnit(int x, int y, int seed) { return float(hash3(x, y, seed) & 0xffffff) / float(0xffffff); }

float valueNoise(float x, float y, float cell, int seed, int period) {
    float fx = x / cell, fy = y / cell;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    // Smoothstep flattens the slope at cell edges so cells join without creases: t 0.25 becomes
    // 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto corner = [&](int cx, int cy) {
        if (period > 0) {
            // The double modulo keeps negative cells in range: -1 with period 4 becomes 3.
            cx = ((cx % period) + period) % period;
            cy = ((cy % period) + period) % period;
        }
        return hashUnit(cx, cy, seed);
    };
    float a = corner(ix, iy), b = corner(ix + 1, iy), c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, float cell, int octaves, int seed, int period) {
    float sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, half the amplitude, half the cell size and twice the
        // period, so wrapping still lines up; dividing by the summed weights keeps the result in
        // 0..1.
        sum += valueNoise(x, y, cell, seed + o * 101, period) * amp;
        weight += amp;
        amp *= 0.5f;
        cell *= 0.5f;
        if (period) period *= 2;
    }
    return sum / weight;
}
