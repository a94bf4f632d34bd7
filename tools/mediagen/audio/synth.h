#pragma once
// Small building blocks for synthesising sounds: a repeatable noise source,
// band-limited oscillators, filters and the finishing steps every effect
// goes through (DC removal, edge fades, loudness matching).
#include <cstdint>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;

// xorshift32: the same sequence on every machine, so the generated media are
// identical from run to run.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }
    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

double midiToHz(double midiNote);

// Phase-accumulating oscillator; the saw and pulse shapes are corrected with
// polyBLEP so that high notes at 22 kHz do not fold back into hiss.
class Oscillator {
public:
    void reset(double phase = 0.0) { phase_ = phase; }
    // Advances by one sample at frequency hz (sample rate sr) and returns the value.
    double sine(double hz, double sr);
    double saw(double hz, double sr);
    double pulse(double hz, double sr, double width = 0.5);
    double triangle(double hz, double sr);

private:
    double advance(double hz, double sr);
    double phase_ = 0.0;
    double lastTri_ = 0.0;
};

// Resonant state-variable filter (Chamberlin form, oversampled twice for stability).
class StateVariableFilter {
public:
    struct Out { double low, band, high; };
    Out process(double in, double cutoffHz, double resonance, double sr);

private:
    double low_ = 0.0, band_ = 0.0;
};

class OnePoleLowpass {
public:
    double process(double in, double cutoffHz, double sr);
private:
    double y_ = 0.0;
};

// Attack then exponential decay to silence; t in seconds.
double pluckEnvelope(double t, double attack, double decayTime);
// Linear attack, hold at 1, linear release ending at total.
double gateEnvelope(double t, double attack, double release, double total);

// Finishing steps.
void removeDc(std::vector<float>& buffer);
void fadeEdges(std::vector<float>& buffer, int sampleRate, double fadeInMs, double fadeOutMs);
double peakOf(const std::vector<float>& buffer);
// Root mean square over the loudest part: the mean of the squared signal in
// 50 ms windows, averaged over the windows above -40 dB of the loudest one.
// Short effects and long phrases then compare by how loud they sound while
// they sound, not by how much silence they contain.
double activeRms(const std::vector<float>& buffer, int sampleRate);
// Scales to targetRms (linear), then further down if the peak would exceed peakCeiling.
void matchLoudness(std::vector<float>& buffer, int sampleRate, double targetRms, double peakCeiling);

}  // namespace synth
