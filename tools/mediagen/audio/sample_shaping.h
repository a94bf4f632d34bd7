#pragma once
// What every synthesised instrument sample shares: the playback rates the
// patterns trigger samples at, the cycle lengths that keep loops seamless,
// additive synthesis over one cycle and the step to signed 8-bit bytes.
#include <cstdint>
#include <functional>
#include <vector>

namespace music {

// Playback rate of a sample triggered at C-2 (period 428) on a PAL Amiga
// clock, and at C-3 (period 214), where the drums are played.
constexpr double kRateC2 = 7093789.2 / (2 * 428);
constexpr double kRateC3 = 7093789.2 / (2 * 214);

// Pitched samples hold whole cycles of this many bytes, so C-2 plays the MIDI
// note given by the instrument's base and every loop of whole cycles is seamless.
constexpr int kLeadCycle = 32;   // C-2 = C4
constexpr int kLowCycle = 64;    // C-2 = C3

// Scales the wave so its peak is `peakTarget` and rounds to bytes.
std::vector<int8_t> quantise(const std::vector<double>& wave, double peakTarget);

// Sample i of a cycle of `cycle` bytes with harmonic amplitudes `amplitude(h)`.
// Harmonics at or above half the cycle are left out so the waveform holds no
// component the sample cannot carry.
double additive(int i, double cycle, const std::function<double(int)>& amplitude, double phaseShift = 0.0);

// A one-shot sample of `seconds` at `rate` from shape(t): it dies to nothing
// and starts with the two zero bytes the players expect.
std::vector<int8_t> renderOneShot(double seconds, double rate, double peakTarget,
                                  const std::function<double(double)>& shape);

}  // namespace music
