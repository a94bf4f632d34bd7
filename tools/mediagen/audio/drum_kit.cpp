// The drum kit, shaped by the song's kit settings: a pitch-swept kick, a
// snare of tone and filtered noise, and metallic hi-hats.
#include <cmath>

#include "instruments.h"
#include "sample_shaping.h"
#include "voices.h"
#include "synth.h"

namespace music {

namespace {

using synth::kPi;

// The pitch falls from kickLowHz + kickSweepHz towards kickLowHz with a 35 ms time constant: the
// default kit starts at 163 Hz and is near 90 Hz after 35 ms. The phase is summed sample by sample
// so the sweep stays continuous, and tanh saturates body plus click by kickDrive. The fixed seed
// makes every render identical.
std::vector<int8_t> kick(const DrumKit& kit, double level) {
    double phase = 0.0;
    synth::Rng rng(11);
    return renderOneShot(0.32, kRateC3, 124.0 * level, [&](double t) {
        double hz = kit.kickLowHz + kit.kickSweepHz * std::exp(-t / 0.035);
        phase += hz / kRateC3;
        double body = std::sin(2.0 * kPi * phase) * std::exp(-t / kit.kickDecay);
        double click = rng.bipolar() * std::exp(-t / 0.0015) * 0.4;
        return std::tanh(kit.kickDrive * (body + click));
    });
}

// Two sine partials, the second at 1.78 times the tone, fade in 45 ms; noise minus its low-passed
// self keeps only what lies above snareNoiseHz.
std::vector<int8_t> snare(const DrumKit& kit, double level) {
    synth::Rng rng(23);
    synth::OnePoleLowpass low;
    double p1 = 0.0, p2 = 0.0;
    return renderOneShot(0.24, kRateC3, 124.0 * level, [&](double t) {
        p1 += kit.snareToneHz / kRateC3;
        p2 += kit.snareToneHz * 1.78 / kRateC3;
        double tone = (std::sin(2.0 * kPi * p1) + 0.5 * std::sin(2.0 * kPi * p2)) * std::exp(-t / 0.045);
        double n = rng.bipolar();
        double bright = n - low.process(n, kit.snareNoiseHz, kRateC3);
        return kit.snareTone * tone + 0.9 * bright * std::exp(-t / kit.snareDecay);
    });
}

// Two high-pass stages, each made by subtracting a low-pass, at hatCutHz and at 0.7 of it; the
// last factor ramps the attack up over the first quarter millisecond.
std::vector<int8_t> hat(const DrumKit& kit, double seconds, double decay, uint32_t seed, double level) {
    synth::Rng rng(seed);
    synth::OnePoleLowpass low1, low2;
    // A few square partials at inharmonic ratios give the metallic ring.
    const double partials[] = {2020.0, 2870.0, 3410.0, 4180.0, 5220.0};
    double phases[5] = {};
    return renderOneShot(seconds, kRateC3, 124.0 * level, [&](double t) {
        double metal = 0.0;
        for (int k = 0; k < 5; ++k) {
            phases[k] += partials[k] / kRateC3;
            metal += (std::fmod(phases[k], 1.0) < 0.5 ? 1.0 : -1.0);
        }
        double n = rng.bipolar() + 0.15 * metal;
        double high = n - low1.process(n, kit.hatCutHz, kRateC3);
        high = high - low2.process(high, kit.hatCutHz * 0.7, kRateC3);
        return high * std::exp(-t / decay) * std::min(1.0, t * 4000.0);
    });
}

}  // namespace

// The entries' order must match the Instrument enum from kKick on, because buildInstruments
// appends them after the five voices. The soft copies share the rendered bytes and differ only in
// the number set in their entries.
std::vector<mod::Sample> makeDrumKit(const InstrumentSet& set) {
    const DrumKit& kit = set.drums;
    const auto snareBytes = snare(kit, set.level);
    const auto hatBytes = hat(kit, 0.07, kit.hatDecay, 37, set.level);
    return {
        {"kick", kick(kit, set.level), 0, 58, 0, 0},
        {"snare", snareBytes, 0, 48, 0, 0},
        {"snare ghost", snareBytes, 0, 18, 0, 0},
        {"hat", hatBytes, 0, 32, 0, 0},
        {"hat soft", hatBytes, 0, 16, 0, 0},
        {"hat open", hat(kit, 0.30, kit.openHatDecay, 41, set.level), 0, 26, 0, 0},
    };
}

}  // namespace music
