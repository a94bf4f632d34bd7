#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "synth.h"

namespace music {

namespace {

using synth::kPi;

// Playback rate of a sample triggered at C-2 (period 428) on a PAL Amiga
// clock, and at C-3 (period 214), where the drums are played.
constexpr double kRateC2 = 7093789.2 / (2 * 428);
constexpr double kRateC3 = 7093789.2 / (2 * 214);

// Pitched samples hold whole cycles of this many bytes, so C-2 plays the MIDI
// note given by the instrument's base and every loop of whole cycles is seamless.
constexpr int kLeadCycle = 32;   // C-2 = C4
constexpr int kLowCycle = 64;    // C-2 = C3

int baseMidi(int instrument) {
    switch (instrument) {
        case kLead:
        case kPluck: return 60;
        case kBass:
        case kPadMajor:
        case kPadMinor: return 48;
        default: return 60;
    }
}

std::vector<int8_t> quantise(const std::vector<double>& wave, double peakTarget = 118.0) {
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::fabs(v));
    std::vector<int8_t> out(wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        out[i] = static_cast<int8_t>(std::lround(std::clamp(wave[i] / peak * peakTarget, -127.0, 127.0)));
    return out;
}

// One period's worth of harmonic amplitudes evaluated at sample i of a cycle
// of `cycle` bytes. Harmonics at or above half the cycle are left out so the
// waveform holds no component the sample cannot carry.
double additive(int i, double cycle, const std::function<double(int)>& amplitude, double phaseShift = 0.0) {
    double value = 0.0;
    int top = static_cast<int>(cycle / 2.0) - 1;
    for (int h = 1; h <= top; ++h) {
        double a = amplitude(h);
        if (a != 0.0) value += a * std::sin(2.0 * kPi * h * (i / cycle) + phaseShift * h);
    }
    return value;
}

double pulseHarmonic(int h, double width) { return 2.0 / (h * kPi) * std::sin(kPi * h * width); }

// Lead: a pulse whose upper harmonics fade during the attack, then a
// looped steady tone. Vibrato and phrasing come from the patterns.
mod::Sample makeLead(const ToneColour& tone) {
    const int attack = 32 * 26;
    const int loop = kLeadCycle * 4;
    std::vector<double> wave(attack + loop);
    for (size_t i = 0; i < wave.size(); ++i) {
        double t = std::min(1.0, double(i) / attack);
        double bright = tone.leadBrightness * (1.0 + 1.2 * (1.0 - t) * (1.0 - t));
        double amp = std::min(1.0, i / 24.0) * (1.0 + 0.25 * (1.0 - t));
        wave[i] = amp * additive(static_cast<int>(i % kLeadCycle), kLeadCycle, [&](int h) {
                      return pulseHarmonic(h, tone.leadPulseWidth) * std::exp(-(h - 1) / bright);
                  });
    }
    mod::Sample s{"lead", quantise(wave), 0, static_cast<int>(tone.leadVolume), attack, loop};
    return s;
}

// Bass: saw and square blended, a bright pluck settling to a rounder sustain.
mod::Sample makeBass(const ToneColour& tone) {
    const int attack = kLowCycle * 24;
    const int loop = kLowCycle * 2;
    std::vector<double> wave(attack + loop);
    for (size_t i = 0; i < wave.size(); ++i) {
        double t = std::min(1.0, double(i) / attack);
        double bright = tone.bassBrightness * (1.0 + 2.5 * std::exp(-t * 5.0));
        double amp = std::min(1.0, i / 16.0) * (0.7 + 0.3 * std::exp(-t * 4.0));
        wave[i] = amp * additive(static_cast<int>(i % kLowCycle), kLowCycle, [&](int h) {
                      double saw = 1.0 / h;
                      double square = (h % 2) ? 1.0 / h : 0.0;
                      return (0.55 * saw + 0.45 * square) * std::exp(-(h - 1) / bright);
                  });
    }
    return {"bass", quantise(wave), 0, 28, static_cast<size_t>(attack), static_cast<size_t>(loop)};
}

// A whole triad in one sample, tuned in just intonation so that the chord is
// exactly periodic. Every tone also has a quieter twin one cycle sharp per
// loop: a slow chorus that still closes seamlessly at the loop point.
// `ratios` are the tones' cycles per `unit` root cycles.
mod::Sample makePad(const char* name, const std::vector<int>& ratios, int unit, const ToneColour& tone) {
    // Loop long enough for a chorus beat of about 2 Hz at C-2.
    const int repeats = 4096 / (kLowCycle * unit);
    const int loop = kLowCycle * unit * std::max(1, repeats);
    const int attack = 1536;
    const double cyclesRootInLoop = double(loop) / kLowCycle;
    std::vector<double> wave(static_cast<size_t>(attack + loop));
    for (size_t i = 0; i < wave.size(); ++i) {
        double pos = double(i) / loop;   // fraction of the loop
        double value = 0.0;
        for (size_t k = 0; k < ratios.size(); ++k) {
            double cycles = cyclesRootInLoop * ratios[k] / unit;   // whole cycles per loop
            int top = static_cast<int>((loop / cycles) / 2.0) - 1;
            for (int h = 1; h <= std::min(top, 10); ++h) {
                double a = (1.0 / h) * std::exp(-(h - 1) / tone.padBrightness);
                double phase = 0.7 * k + 0.3 * h;
                value += a * std::sin(2.0 * kPi * h * cycles * pos + phase);
                value += 0.45 * a * std::sin(2.0 * kPi * h * (cycles + 1) * pos + phase * 1.7);
            }
        }
        double env = std::min(1.0, double(i) / attack);
        wave[i] = value * env * env;
    }
    return {name, quantise(wave, 110.0), 0, 48, static_cast<size_t>(attack), static_cast<size_t>(loop)};
}

// Pluck: harmonics that die away faster the higher they are, played once.
mod::Sample makePluck() {
    const int length = 6400;
    std::vector<double> wave(length);
    for (int i = 0; i < length; ++i) {
        double t = double(i) / kRateC2;
        double value = additive(i % kLeadCycle, kLeadCycle, [&](int h) {
            return (1.0 / h) * std::exp(-t * (3.0 + 2.2 * h * h * 0.5));
        });
        double fade = std::min(1.0, double(length - i) / 400.0);
        wave[i] = value * std::min(1.0, i / 6.0) * fade;
    }
    auto data = quantise(wave);
    data[0] = data[1] = 0;
    return {"pluck", data, 0, 40, 0, 0};
}

template <class Shape>
std::vector<int8_t> renderDrum(double seconds, Shape shape) {
    const int n = static_cast<int>(seconds * kRateC3) & ~1;
    std::vector<double> wave(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) wave[static_cast<size_t>(i)] = shape(double(i) / kRateC3);
    // Every drum dies to nothing, and the first bytes are the silence the
    // players expect of a sample that plays once.
    for (int i = 0; i < 64 && i < n; ++i) wave[static_cast<size_t>(n - 1 - i)] *= i / 64.0;
    auto data = quantise(wave, 124.0);
    data[0] = data[1] = 0;
    return data;
}

mod::Sample makeKick() {
    double phase = 0.0;
    synth::Rng rng(11);
    auto data = renderDrum(0.32, [&](double t) {
        double hz = 48.0 + 115.0 * std::exp(-t / 0.035);
        phase += hz / kRateC3;
        double body = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.13);
        double click = rng.bipolar() * std::exp(-t / 0.0015) * 0.4;
        return std::tanh(1.8 * (body + click));
    });
    return {"kick", data, 0, 58, 0, 0};
}

mod::Sample makeSnare() {
    synth::Rng rng(23);
    synth::OnePoleLowpass low;
    double p1 = 0.0, p2 = 0.0;
    auto data = renderDrum(0.24, [&](double t) {
        p1 += 185.0 / kRateC3;
        p2 += 330.0 / kRateC3;
        double tone = (std::sin(2.0 * kPi * p1) + 0.5 * std::sin(2.0 * kPi * p2)) * std::exp(-t / 0.045);
        double n = rng.bipolar();
        double bright = n - low.process(n, 900.0, kRateC3);
        return 0.6 * tone + 0.9 * bright * std::exp(-t / 0.065);
    });
    return {"snare", data, 0, 48, 0, 0};
}

mod::Sample makeHat(const char* name, double seconds, double decay, int volume, uint32_t seed) {
    synth::Rng rng(seed);
    synth::OnePoleLowpass low1, low2;
    // A few square partials at inharmonic ratios give the metallic ring.
    const double partials[] = {2020.0, 2870.0, 3410.0, 4180.0, 5220.0};
    double phases[5] = {};
    auto data = renderDrum(seconds, [&](double t) {
        double metal = 0.0;
        for (int k = 0; k < 5; ++k) {
            phases[k] += partials[k] / kRateC3;
            metal += (std::fmod(phases[k], 1.0) < 0.5 ? 1.0 : -1.0);
        }
        double n = rng.bipolar() + 0.15 * metal;
        double high = n - low1.process(n, 4200.0, kRateC3);
        high = high - low2.process(high, 3000.0, kRateC3);
        return high * std::exp(-t / decay) * std::min(1.0, t * 4000.0);
    });
    return {name, data, 0, volume, 0, 0};
}

}  // namespace

std::vector<mod::Sample> buildInstruments(const ToneColour& tone) {
    std::vector<mod::Sample> samples;
    samples.push_back(makeLead(tone));
    samples.push_back(makeBass(tone));
    samples.push_back(makePad("chord major", {4, 5, 6}, 4, tone));
    samples.push_back(makePad("chord minor", {10, 12, 15}, 10, tone));
    samples.push_back(makeKick());
    samples.push_back(makeSnare());
    samples.push_back(makeHat("hat closed", 0.07, 0.014, 30, 37));
    samples.push_back(makeHat("hat open", 0.30, 0.085, 26, 41));
    samples.push_back(makePluck());
    return samples;
}

int periodFor(int instrument, int midiNote) {
    if (instrument >= kKick && instrument <= kHatOpen) return mod::amigaPeriod(24);
    int index = midiNote - baseMidi(instrument) + 12;
    while (index < 0) index += 12;
    while (index > 35) index -= 12;
    return mod::amigaPeriod(index);
}

}  // namespace music
