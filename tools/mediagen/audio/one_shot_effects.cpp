// Short effects heard during play. Each is built from oscillators, noise and
// envelopes, then finished alike: DC removed, edges faded, loudness matched.
#include <algorithm>
#include <cmath>

#include "sound_effects.h"
#include "synth.h"

namespace sfx {

namespace {

using synth::kPi;
constexpr double kSr = kSampleRate;

std::vector<float> blank(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kSr), 0.0f); }

double timeOf(size_t i) { return double(i) / kSr; }

// Lets whatever still rings die away smoothly over the last `seconds`.
void releaseTail(std::vector<float>& out, double seconds) {
    size_t n = std::min(out.size(), static_cast<size_t>(seconds * kSr));
    for (size_t i = 0; i < n; ++i) {
        double x = double(i) / n;   // 0 at the very end, 1 where the release begins
        out[out.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
    }
}

// A struck bell: inharmonic partials, the higher ones dying sooner.
void addBell(std::vector<float>& out, double start, double hz, double gain, double decay) {
    static const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const double levels[] = {1.0, 0.45, 0.35, 0.18, 0.12};
    size_t first = static_cast<size_t>(start * kSr);
    for (size_t i = first; i < out.size(); ++i) {
        double t = timeOf(i - first);
        double v = 0.0;
        for (int k = 0; k < 5; ++k) {
            if (hz * ratios[k] > kSr * 0.45) continue;
            v += levels[k] * std::sin(2.0 * kPi * hz * ratios[k] * t) * std::exp(-t * (1.0 + k * 0.8) / decay);
        }
        out[i] += static_cast<float>(gain * v * std::min(1.0, t / 0.002));
    }
}

}  // namespace

// Enemies appearing: a cloud of high partials from a pentatonic set, each
// fading in at its own moment and trembling at its own rate, over a faint
// breath of filtered noise.
std::vector<float> enemiesAppear() {
    auto out = blank(1.1);
    synth::Rng rng(101);
    static const double notes[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105, 108, 110};
    for (int k = 0; k < 12; ++k) {
        double hz = synth::midiToHz(notes[k]);
        double start = 0.04 * k + 0.02 * rng.uniform();
        double rate = 5.0 + 4.0 * rng.uniform();
        double phase = rng.uniform() * 2.0 * kPi;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = timeOf(i) - start;
            if (t < 0) continue;
            double env = std::min(1.0, t / 0.12) * std::exp(-t / 0.45);
            double trem = 0.6 + 0.4 * std::sin(2.0 * kPi * rate * t + phase);
            double glide = 1.0 + 0.01 * t;
            out[i] += static_cast<float>(0.12 * env * trem * std::sin(2.0 * kPi * hz * glide * t + phase));
        }
    }
    synth::StateVariableFilter filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double sweep = 2500.0 + 3000.0 * t;
        double breath = filter.process(rng.bipolar(), sweep, 4.0, kSr).band;
        out[i] += static_cast<float>(0.08 * breath * std::sin(kPi * std::min(t / 1.1, 1.0)));
    }
    releaseTail(out, 0.35);
    return out;
}

// Caught: a buzzy tone sliding down three octaves, wobbling as it falls,
// and closing its filter as it goes.
std::vector<float> playerCaught() {
    auto out = blank(0.52);
    synth::Oscillator saw, square;
    synth::StateVariableFilter filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double fall = std::pow(2.0, -3.0 * t / 0.52);
        double wobble = 1.0 + 0.04 * std::sin(2.0 * kPi * 14.0 * t);
        double hz = 460.0 * fall * wobble;
        double raw = 0.6 * saw.saw(hz, kSr) + 0.4 * square.pulse(hz * 1.005, kSr, 0.3);
        double cutoff = 400.0 + 3500.0 * fall;
        double v = filter.process(raw, cutoff, 1.5, kSr).low;
        double env = std::min(1.0, t / 0.005) * (t < 0.3 ? 1.0 : std::exp(-(t - 0.3) / 0.08));
        out[i] = static_cast<float>(v * env);
    }
    return out;
}

// A fruit: two quick rising pulse notes, a bright "bip-ip".
std::vector<float> fruitEaten() {
    auto out = blank(0.11);
    synth::Oscillator osc, sub;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        // The jump up a fifth glides over 4 ms, so it chirps rather than clicks.
        double glide = std::clamp((t - 0.033) / 0.004, 0.0, 1.0);
        double hz = 1318.5 + (1975.5 - 1318.5) * glide * glide * (3.0 - 2.0 * glide);
        double v = 0.55 * osc.pulse(hz, kSr, 0.25) + 0.45 * sub.sine(hz, kSr);
        double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.045);
        out[i] = static_cast<float>(v * env);
    }
    return out;
}

// The player materialising: a rising run of bell notes with a brightening
// hiss underneath, ending high.
std::vector<float> playerAppears() {
    auto out = blank(1.05);
    static const double run[] = {72, 76, 79, 84, 88, 91, 96, 100};
    for (int k = 0; k < 8; ++k) addBell(out, 0.1 * k, synth::midiToHz(run[k]), 0.25, 0.22 + 0.03 * k);
    synth::Rng rng(202);
    synth::StateVariableFilter filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double cutoff = 800.0 * std::pow(2.0, 3.0 * std::min(t, 0.9) / 0.9);
        double hiss = filter.process(rng.bipolar(), cutoff, 3.0, kSr).band;
        double env = std::sin(kPi * std::min(t / 1.0, 1.0));
        out[i] += static_cast<float>(0.12 * hiss * env);
    }
    releaseTail(out, 0.3);
    return out;
}

// Statistics: a two-note chime rising a fourth.
std::vector<float> statisticsChime() {
    auto out = blank(0.75);
    addBell(out, 0.0, synth::midiToHz(79), 0.5, 0.35);
    addBell(out, 0.13, synth::midiToHz(84), 0.55, 0.38);
    releaseTail(out, 0.2);
    return out;
}

// Countdown: a dry woodblock tick.
std::vector<float> countdownTick() {
    auto out = blank(0.12);
    synth::Rng rng(303);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double body = std::sin(2.0 * kPi * 1250.0 * t) * std::exp(-t / 0.018) +
                      0.5 * std::sin(2.0 * kPi * 2710.0 * t) * std::exp(-t / 0.009);
        double click = rng.bipolar() * std::exp(-t / 0.0015) * 0.5;
        out[i] = static_cast<float>(body + click);
    }
    return out;
}

void finishOneShot(std::vector<float>& samples) {
    synth::removeDc(samples);
    synth::fadeEdges(samples, kSampleRate, 1.5, 8.0);
    synth::matchLoudness(samples, kSampleRate, kTargetRms, kPeakCeiling);
}

}  // namespace sfx
