/*
 * Turns floating-point waves into signed 8-bit sample bytes: quantise scales by the measured peak,
 * additive sums the harmonics of one cycle, and renderOneShot samples a shape over time, fades its
 * tail and quantises it.
 */
#include "sample_shaping.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace music {

std::vector<int8_t> quantise(const std::vector<double>& wave, double peakTarget) {
    // Starting above zero keeps an all-silent wave from dividing by zero.
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::fabs(v));
    std::vector<int8_t> out(wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        out[i] = static_cast<int8_t>(std::lround(std::clamp(wave[i] / peak * peakTarget, -127.0, 127.0)));
    return out;
}

double additive(int i, double cycle, const std::function<double(int)>& amplitude, double phaseShift) {
    double value = 0.0;
    // Example: cycle 32 gives top 15, so harmonics 1 to 15 are summed.
    int top = static_cast<int>(cycle / 2.0) - 1;
    for (int h = 1; h <= top; ++h) {
        double a = amplitude(h);
        if (a != 0.0) value += a * std::sin(2.0 * synth::kPi * h * (i / cycle) + phaseShift * h);
    }
    return value;
}

std::vector<int8_t> renderOneShot(double seconds, double rate, double peakTarget,
                                  const std::function<double(double)>& shape) {
    const int n = static_cast<int>(seconds * rate) & ~1;
    std::vector<double> wave(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) wave[static_cast<size_t>(i)] = shape(double(i) / rate);
    // Fades the last 64 samples linearly, the final one to zero.
    for (int i = 0; i < 64 && i < n; ++i) wave[static_cast<size_t>(n - 1 - i)] *= i / 64.0;
    auto data = quantise(wave, peakTarget);
    data[0] = data[1] = 0;
    return data;
}

}  // namespace music
