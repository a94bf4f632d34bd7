// The two phrases that repeat on the closing pages. They are rendered onto a
// circle: a note's tail that runs past the end of the phrase sounds again at
// its start, so the phrase repeats with no seam, and the file is then turned
// to begin at a rising zero crossing just before the first note.
#include <algorithm>
#include <cmath>
#include <functional>

#include "sound_effects.h"
#include "synth.h"

namespace sfx {

namespace {

using synth::kPi;
constexpr double kSr = kSampleRate;

struct PhraseNote {
    double beat, beats;   // start and length in beats
    double midi;
};

using Voice = std::function<std::vector<float>(double hz, double seconds)>;

void addAround(std::vector<float>& loop, size_t start, const std::vector<float>& note, double gain) {
    for (size_t i = 0; i < note.size(); ++i) loop[(start + i) % loop.size()] += static_cast<float>(gain * note[i]);
}

void play(std::vector<float>& loop, double beatSeconds, const std::vector<PhraseNote>& notes, const Voice& voice,
          double gain) {
    for (const PhraseNote& n : notes) {
        auto rendered = voice(synth::midiToHz(n.midi), n.beats * beatSeconds);
        addAround(loop, static_cast<size_t>(n.beat * beatSeconds * kSr), rendered, gain);
    }
}

// Soft flute-like voice: triangle with a little breath, slow vibrato that
// grows in, a gentle release after the note's length.
std::vector<float> softVoice(double hz, double seconds) {
    const double release = 0.35;
    std::vector<float> out(static_cast<size_t>((seconds + release) * kSr));
    synth::Oscillator osc, octave;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kSr;
        double vib = 1.0 + 0.006 * std::min(1.0, t / 0.4) * std::sin(2.0 * kPi * 4.5 * t);
        double v = 0.8 * osc.triangle(hz * vib, kSr) + 0.2 * octave.sine(2.0 * hz * vib, kSr);
        out[i] = static_cast<float>(v * synth::gateEnvelope(t, 0.06, release + 0.05, seconds + release));
    }
    return out;
}

// Dark pad: detuned saws through a low filter, swelling in and out.
std::vector<float> padVoice(double hz, double seconds) {
    const double release = 0.4;
    std::vector<float> out(static_cast<size_t>((seconds + release) * kSr));
    synth::Oscillator a, b;
    synth::StateVariableFilter filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kSr;
        double raw = a.saw(hz * 0.997, kSr) + b.saw(hz * 1.003, kSr);
        double v = filter.process(raw, 900.0, 0.8, kSr).low;
        out[i] = static_cast<float>(v * synth::gateEnvelope(t, 0.25, release + 0.2, seconds + release));
    }
    return out;
}

// Brass: saws whose filter opens on the attack and settles, bright but round.
std::vector<float> brassVoice(double hz, double seconds) {
    const double release = 0.12;
    std::vector<float> out(static_cast<size_t>((seconds + release) * kSr));
    synth::Oscillator a, b;
    synth::StateVariableFilter filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kSr;
        double raw = a.saw(hz, kSr) + 0.7 * b.saw(hz * 1.004, kSr);
        double cutoff = hz * (2.5 + 5.0 * std::exp(-t / 0.08)) + 400.0;
        double v = filter.process(raw, cutoff, 1.2, kSr).low;
        out[i] = static_cast<float>(v * synth::gateEnvelope(t, 0.02, release, seconds + release));
    }
    return out;
}

// Timpani: a low sine with a falling pitch and a soft thud.
std::vector<float> drumVoice(double hz, double) {
    std::vector<float> out(static_cast<size_t>(0.6 * kSr));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / kSr;
        phase += hz * (1.0 + 0.3 * std::exp(-t / 0.05)) / kSr;
        double v = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.22);
        out[i] = static_cast<float>(v * std::min(1.0, t / 0.003));
    }
    return out;
}

}  // namespace

// Game over: A minor, slow, the melody sinks from E to A over a falling
// line of chords, then breathes before it starts again.
std::vector<float> gameOverPhrase() {
    const double beat = 0.75;
    std::vector<float> loop(static_cast<size_t>(8 * beat * kSr), 0.0f);
    play(loop, beat,
         {{0, 1, 76}, {1, 1, 74}, {2, 1.5, 72}, {3.5, 0.5, 71}, {4, 3, 69}},
         softVoice, 0.5);
    play(loop, beat,
         {{0, 2, 57}, {0, 2, 60}, {0, 2, 64},      // A minor
          {2, 2, 57}, {2, 2, 62}, {2, 2, 65},      // D minor
          {4, 1, 56}, {4, 1, 59}, {4, 1, 64},      // E major
          {5, 2.5, 57}, {5, 2.5, 60}, {5, 2.5, 64}},  // A minor
         padVoice, 0.12);
    play(loop, beat, {{0, 2, 45}, {2, 2, 38}, {4, 1, 40}, {5, 2.5, 45}}, padVoice, 0.2);
    return loop;
}

// The end: C major fanfare, brass over a timpani, climbing to a held top C.
std::vector<float> finalVictoryPhrase() {
    const double beat = 0.42;
    std::vector<float> loop(static_cast<size_t>(8 * beat * kSr), 0.0f);
    play(loop, beat,
         {{0, 0.5, 67}, {0.5, 0.5, 72}, {1, 0.5, 76}, {1.5, 0.5, 79}, {2, 1.5, 84}, {3.5, 0.5, 79},
          {4, 1, 81}, {5, 0.5, 83}, {5.5, 0.5, 86}, {6, 1.8, 84}},
         brassVoice, 0.4);
    play(loop, beat,
         {{0, 3.8, 60}, {0, 3.8, 64}, {0, 3.8, 67},
          {4, 0.9, 60}, {4, 0.9, 65}, {4, 0.9, 69},
          {5, 0.9, 62}, {5, 0.9, 67}, {5, 0.9, 71},
          {6, 1.8, 60}, {6, 1.8, 64}, {6, 1.8, 67}},
         brassVoice, 0.12);
    play(loop, beat, {{0, 1, 36}, {4, 1, 41}, {5, 1, 43}, {6, 1, 36}, {7, 0.5, 43}, {7.5, 0.5, 43}}, drumVoice,
         0.7);
    return loop;
}

void finishLoop(std::vector<float>& samples) {
    synth::removeDc(samples);
    synth::matchLoudness(samples, kSampleRate, kTargetRms, kPeakCeiling);
    // Turn the circle so it begins at the quietest rising zero crossing in
    // the last 40 ms before the first beat: both ends of the file are then
    // next to zero and the last sample leads into the first like any other
    // pair of neighbours.
    const size_t n = samples.size();
    const size_t window = static_cast<size_t>(0.04 * kSr);
    size_t best = 0;
    double bestScore = 1e9;
    for (size_t back = 0; back < window; ++back) {
        size_t k = (n - back) % n;
        float before = samples[(k + n - 1) % n], at = samples[k];
        if (before < 0.0f && at >= 0.0f) {
            double score = std::fabs(at) + std::fabs(before);
            if (score < bestScore) {
                bestScore = score;
                best = k;
            }
        }
    }
    std::rotate(samples.begin(), samples.begin() + static_cast<long>(best), samples.end());
}

}  // namespace sfx
