// The pitched voices: lead, bass, chord pads and the plucked voice, each in
// the timbre the song's instrument set names.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "instruments.h"
#include "sample_shaping.h"
#include "voices.h"
#include "synth.h"

namespace music {

namespace {

using synth::kPi;

// Amplitude of harmonic h in a pulse of the given duty: at width 0.5, h=2 gives sin(π)=0, so every
// even harmonic vanishes as in a square wave; at 0.25, every fourth harmonic vanishes.
double pulseHarmonic(int h, double width) { return 2.0 / (h * kPi) * std::sin(kPi * h * width); }

// Drawbar organ: the fundamental, its octaves and the twelfth.
double drawbar(int h) {
    // Only harmonics 1, 2, 3, 4, 6 and 8 sound; both the organ lead and the organ pad use this
    // table.
    switch (h) {
        case 1: return 1.0;
        case 2: return 0.75;
        case 3: return 0.55;
        case 4: return 0.4;
        case 6: return 0.3;
        case 8: return 0.25;
        default: return 0.0;
    }
}

// These names become the sample names in the module; the return after each switch covers a value
// outside the enum.
const char* leadName(LeadVoice voice) {
    switch (voice) {
        case LeadVoice::Pulse: return "pulse lead";
        case LeadVoice::Flute: return "flute";
        case LeadVoice::Clarinet: return "clarinet";
        case LeadVoice::Organ: return "organ lead";
        case LeadVoice::Brass: return "brass lead";
    }
    return "lead";
}

const char* bassName(BassVoice voice) {
    switch (voice) {
        case BassVoice::Round: return "round bass";
        case BassVoice::Picked: return "picked bass";
        case BassVoice::Saw: return "saw bass";
        case BassVoice::Upright: return "upright bass";
        case BassVoice::Square: return "square bass";
        case BassVoice::Growl: return "growl bass";
    }
    return "bass";
}

const char* padName(PadVoice voice) {
    switch (voice) {
        case PadVoice::Glass: return "glass";
        case PadVoice::Strings: return "strings";
        case PadVoice::Choir: return "choir";
        case PadVoice::Organ: return "organ";
        case PadVoice::Musette: return "musette";
        case PadVoice::Dusk: return "dusk strings";
    }
    return "pad";
}

}  // namespace

// Lead: an attack in which the timbre settles, then a looped steady tone.
// Vibrato and phrasing come from the patterns.
mod::Sample makeLeadVoice(const InstrumentSet& set) {
    // Both lengths are whole numbers of kLeadCycle samples, and validate needs them even in bytes:
    // one byte per sample, the attack as loopStart and the loop as loopLength.
    const int attack = kLeadCycle * 26;
    const int loop = kLeadCycle * 4;
    const double bright = set.leadBrightness;
    synth::Rng breath(5);
    std::vector<double> wave(attack + loop);
    for (size_t i = 0; i < wave.size(); ++i) {
        // t reaches 1 at the end of the attack and stays there, which freezes every time-dependent
        // term. From then on wave depends only on phase, so the loop repeats exactly every
        // kLeadCycle samples.
        const double t = std::min(1.0, double(i) / attack);   // 0..1 through the attack
        const int phase = static_cast<int>(i % kLeadCycle);
        // The first 24 samples ramp up to avoid a click, and the start is 25% louder, settling to
        // 1 by the end of the attack.
        double amp = std::min(1.0, i / 24.0) * (1.0 + 0.25 * (1.0 - t));
        double value = 0.0;
        switch (set.lead) {
            case LeadVoice::Pulse: {
                // Brightness starts at 2.2 times bright and settles to bright: with bright 3, b
                // goes from 6.6 down to 3.
                double b = bright * (1.0 + 1.2 * (1.0 - t) * (1.0 - t));
                value = additive(phase, kLeadCycle, [&](int h) {
                    return pulseHarmonic(h, set.leadPulseWidth) * std::exp(-(h - 1) / b);
                });
                break;
            }
            case LeadVoice::Flute:
                amp = std::min(1.0, i / 260.0);
                value = additive(phase, kLeadCycle, [&](int h) {
                    static const double partials[] = {0, 1.0, 0.28, 0.1, 0.04};
                    return h <= 4 ? partials[h] : 0.0;
                });
                // The noise is scaled by (1-t)², so it is zero by the end of the attack and the
                // looped tone holds none.
                value += 0.35 * (1.0 - t) * (1.0 - t) * breath.bipolar();   // the breath before the tone
                break;
            case LeadVoice::Clarinet:
                value = additive(phase, kLeadCycle, [&](int h) {
                    // Odd harmonics at full weight and even ones at 8%, each also rolled off by
                    // bright.
                    return (h % 2 ? 1.0 : 0.08) / h * std::exp(-(h - 1) / bright);
                });
                break;
            case LeadVoice::Organ:
                amp = std::min(1.0, i / 8.0);
                value = additive(phase, kLeadCycle, [&](int h) {
                    // An extra third harmonic that decays as exp(-5t) is added over the attack.
                    return drawbar(h) + (h == 3 ? 0.9 * std::exp(-t * 5.0) : 0.0);   // the key click
                });
                break;
            case LeadVoice::Brass: {
                // The bell of the horn opens as the note speaks: dull, then bright.
                amp = std::min(1.0, i / 90.0) * (1.0 + 0.2 * std::sin(kPi * t));
                // b rises from 1 to bright by t = 0.4 and holds there.
                double b = 1.0 + (bright - 1.0) * std::min(1.0, t * 2.5);
                value = additive(phase, kLeadCycle, [&](int h) { return std::exp(-(h - 1) / b) / h; });
                break;
            }
        }
        wave[i] = amp * value;
    }
    // The fields are name, data, finetune 0, volume, loop start and loop length, all in bytes;
    // quantise scales the wave by 118 times the set's level.
    return {leadName(set.lead), quantise(wave, 118.0 * set.level), 0, set.leadVolume, attack, loop};
}

// Bass: a bright onset settling to a steady looped tone.
mod::Sample makeBassVoice(const InstrumentSet& set) {
    const int attack = kLowCycle * 24;
    const int loop = kLowCycle * 2;
    std::vector<double> wave(attack + loop);
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = std::min(1.0, double(i) / attack);
        const int phase = static_cast<int>(i % kLowCycle);
        // Brightness starts at 3.5 times bassBrightness and ends at about 1.017 times, since
        // exp(-5) is about 0.0067. That is still constant through the loop because t is fixed at 1
        // there.
        const double bright = set.bassBrightness * (1.0 + 2.5 * std::exp(-t * 5.0));
        // Amplitude falls from 1.0 to about 0.705 over the attack.
        double amp = std::min(1.0, i / 16.0) * (0.7 + 0.3 * std::exp(-t * 4.0));
        double value = 0.0;
        switch (set.bass) {
            case BassVoice::Round:
                value = additive(phase, kLowCycle, [&](int h) {
                    static const double partials[] = {0, 1.0, 0.3, 0.1, 0.05};
                    // Partials above the fundamental start three times louder and fall back to the
                    // table's values.
                    return (h <= 4 ? partials[h] : 0.0) * (h > 1 ? 1.0 + 2.0 * std::exp(-t * 8.0) : 1.0);
                });
                break;
            case BassVoice::Picked:
                value = additive(phase, kLowCycle, [&](int h) {
                    return (0.55 / h + ((h % 2) ? 0.45 / h : 0.0)) * std::exp(-(h - 1) / bright);
                });
                break;
            case BassVoice::Saw:
                value = additive(phase, kLowCycle, [&](int h) { return std::exp(-(h - 1) / bright) / h; });
                break;
            case BassVoice::Upright:
                amp = std::min(1.0, i / 12.0) * (0.55 + 0.45 * std::exp(-t * 3.0));
                value = additive(phase, kLowCycle, [&](int h) {
                    // The rolloff constant falls from 4.2 to about 1.21, so the upright dulls as
                    // it settles.
                    return std::exp(-(h - 1) / (1.2 + 3.0 * std::exp(-t * 6.0))) / h;
                });
                break;
            case BassVoice::Square:
                value = additive(phase, kLowCycle, [&](int h) {
                    return (h % 2) ? std::exp(-(h - 1) / bright) / h : 0.0;
                });
                break;
            case BassVoice::Growl: {
                // tanh saturates the sine, and its drive falls from 3.5 to about 1.77; a fixed
                // second harmonic is added on top.
                double drive = 1.5 + 2.0 * std::exp(-t * 3.0);
                double s = std::sin(2.0 * kPi * phase / kLowCycle);
                value = std::tanh(drive * s) + 0.3 * std::sin(4.0 * kPi * phase / kLowCycle);
                break;
            }
        }
        wave[i] = amp * value;
    }
    // The bass is always written at volume 28, whatever the set's lead volume.
    return {bassName(set.bass), quantise(wave, 118.0 * set.level), 0, 28, static_cast<size_t>(attack),
            static_cast<size_t>(loop)};
}

// A whole triad in one sample, tuned in just intonation so that the chord is
// exactly periodic. Every tone has a quieter twin one cycle sharp per loop: a
// slow chorus that still closes seamlessly at the loop point.
mod::Sample makePadVoice(const InstrumentSet& set, bool minor) {
    // These are just-intonation triads: 10:12:15 gives a minor third of 6/5 and a fifth of 3/2;
    // 4:5:6 is the major triad.
    const std::vector<int> ratios = minor ? std::vector<int>{10, 12, 15} : std::vector<int>{4, 5, 6};
    const int unit = minor ? 10 : 4;
    // Integer division: when kLowCycle·unit exceeds 4096 this is 0, and the max below keeps one
    // repeat.
    const int repeats = 4096 / (kLowCycle * unit);   // a chorus beat of about 2 Hz at C-2
    // In one loop the root completes unit·repeats cycles and each tone completes ratios[k]·repeats
    // cycles, all whole numbers, so the chord closes at the loop point.
    const int loop = kLowCycle * unit * std::max(1, repeats);
    const int attack = 1536;
    const double cyclesRootInLoop = double(loop) / kLowCycle;
    const double bright = set.padBrightness;
    double chorus = 0.45;
    std::function<double(int)> harmonic;
    switch (set.pad) {
        case PadVoice::Glass:
            chorus = 0.3;
            harmonic = [](int h) { return h == 1 ? 1.0 : h == 2 ? 0.55 : h == 4 ? 0.12 : 0.0; };
            break;
        case PadVoice::Strings:
            harmonic = [bright](int h) { return std::exp(-(h - 1) / bright) / h; };
            break;
        case PadVoice::Choir:
            chorus = 0.6;
            harmonic = [bright](int h) {
                double formant = 1.0 + 1.6 * std::exp(-(h - 3.0) * (h - 3.0) / 1.5);
                return formant * std::exp(-(h - 1) / bright) / h;
            };
            break;
        case PadVoice::Organ:
            chorus = 0.12;
            harmonic = drawbar;
            break;
        case PadVoice::Musette:
            chorus = 0.8;
            harmonic = [bright](int h) { return (h % 2 ? 1.0 : 0.2) * std::exp(-(h - 1) / bright) / h; };
            break;
        case PadVoice::Dusk:
            chorus = 0.5;
            harmonic = [](int h) { return h <= 4 ? std::exp(-(h - 1) / 1.3) / h : 0.0; };
            break;
    }
    std::vector<double> wave(static_cast<size_t>(attack + loop));
    for (size_t i = 0; i < wave.size(); ++i) {
        double pos = double(i) / loop;   // fraction of the loop
        double value = 0.0;
        for (size_t k = 0; k < ratios.size(); ++k) {
            // With a major triad and 2 repeats this gives 8, 10 and 12 cycles per loop for root,
            // third and fifth.
            double cycles = cyclesRootInLoop * ratios[k] / unit;   // whole cycles per loop
            // top is the highest harmonic below half the samples per cycle, capped at 10 below, so
            // no partial reaches the Nyquist limit.
            int top = static_cast<int>((loop / cycles) / 2.0) - 1;
            for (int h = 1; h <= std::min(top, 10); ++h) {
                double a = harmonic(h);
                if (a == 0.0) continue;
                double phase = 0.7 * k + 0.3 * h;
                value += a * std::sin(2.0 * kPi * h * cycles * pos + phase);
                // The twin makes one extra whole cycle per loop, so it beats against its tone once
                // per loop and still closes seamlessly.
                value += chorus * a * std::sin(2.0 * kPi * h * (cycles + 1) * pos + phase * 1.7);
            }
        }
        // The envelope is squared over the first 1536 samples and is 1 afterwards, so the loop
        // region is untouched.
        double env = std::min(1.0, double(i) / attack);
        wave[i] = value * env * env;
    }
    std::string name = std::string("chord ") + (minor ? "minor " : "major ") + padName(set.pad);
    // Loop start 1536 is even, as validate requires; the pad is written at volume 48.
    return {name, quantise(wave, 110.0 * set.level), 0, 48, static_cast<size_t>(attack),
            static_cast<size_t>(loop)};
}

// The plucked voice plays once; its partials need not be whole cycles, so
// the wooden and metal voices may ring at inharmonic ratios.
mod::Sample makePluckVoice(const InstrumentSet& set) {
    // f0 is the pitch that kLeadCycle samples make when played at C-2's rate, so the pluck lines
    // up with the lead.
    const double f0 = kRateC2 / kLeadCycle;   // C-2 plays C4 like the lead
    struct Partial { double ratio, amp, decay; };
    auto ring = [f0](std::vector<Partial> partials, double attackSeconds) {
        std::vector<double> phases(partials.size(), 0.0);
        return [=](double t) mutable {
            double value = 0.0;
            for (size_t k = 0; k < partials.size(); ++k) {
                value += partials[k].amp * std::sin(2.0 * kPi * f0 * partials[k].ratio * t) *
                         std::exp(-t / partials[k].decay);
            }
            // A linear ramp over attackSeconds takes the edge off the strike.
            return value * std::min(1.0, t / attackSeconds);
        };
    };
    std::function<double(double)> shape;
    const char* name = "pluck";
    double seconds = 0.77;
    switch (set.pluck) {
        case PluckVoice::MusicBox:
            name = "music box";
            shape = ring({{1, 1.0, 0.5}, {2, 0.15, 0.3}, {5.4, 0.35, 0.06}}, 0.0008);
            break;
        case PluckVoice::Harp:
            name = "harp";
            shape = [f0](double t) {
                double value = 0.0;
                for (int h = 1; h <= 15; ++h)
                    value += (1.0 / h) * std::exp(-t * (3.0 + 1.1 * h * h)) * std::sin(2.0 * kPi * f0 * h * t);
                return value * std::min(1.0, t * kRateC2 / 6.0);
            };
            break;
        case PluckVoice::Kalimba:
            name = "kalimba";
            shape = ring({{1, 1.0, 0.35}, {5.9, 0.4, 0.03}, {2, 0.08, 0.2}}, 0.0005);
            break;
        case PluckVoice::Marimba:
            name = "marimba";
            seconds = 0.55;
            shape = ring({{1, 1.0, 0.22}, {3.93, 0.45, 0.05}, {9.2, 0.15, 0.015}}, 0.0015);
            break;
        case PluckVoice::Guitar:
            name = "guitar";
            // A string picked a fifth of the way along: the harmonics that
            // have a node there are missing, the rest fade slowly, the high ones first.
            shape = [f0](double t) {
                double value = 0.0;
                for (int h = 1; h <= 15; ++h) {
                    // sin(πh·0.2) is zero when h is a multiple of 5, so harmonics 5, 10 and 15 are
                    // missing.
                    double pick = std::sin(kPi * h * 0.2) / h;
                    value += pick * std::exp(-t * (1.5 + 0.35 * h * h)) * std::sin(2.0 * kPi * f0 * h * t);
                }
                return value * std::min(1.0, t * kRateC2 / 3.0);
            };
            break;
        case PluckVoice::Bell:
            name = "bell";
            seconds = 1.2;
            shape = ring({{1, 1.0, 0.6}, {2.0, 0.5, 0.4}, {2.76, 0.4, 0.25}, {5.4, 0.25, 0.1}, {8.93, 0.1, 0.05}},
                         0.0005);
            break;
    }
    auto data = renderOneShot(seconds, kRateC2, 118.0 * set.level, shape);
    // A loop length of 0 marks this as a one-shot, so validate requires its first two bytes to be
    // zero.
    return {name, data, 0, 40, 0, 0};
}

}  // namespace music
