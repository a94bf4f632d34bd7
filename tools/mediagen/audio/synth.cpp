/*
 * Implements the synthesis blocks declared in synth.h. Each oscillator keeps a phase in [0, 1)
 * that moves forward one sample per call. Each filter keeps state from one call to the next, so
 * one instance must be fed one sample stream in order. The envelopes depend only on the time they
 * are given, while the finishing steps work on a whole buffer. matchLoudness measures the buffer
 * through activeRms and peakOf, so running removeDc or fadeEdges before or after it changes what
 * it measures.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// MIDI note 69 is 440 Hz and each semitone multiplies the frequency by 2^(1/12), so note 81 gives
// 880 Hz and note 57 gives 220 Hz.
double midiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

namespace {

// Residual that removes the step discontinuity of a naive saw or pulse.
double polyBlep(double t, double dt) {
    // t is the phase and dt the phase step per sample. Just after the wrap, the residual climbs
    // from -1 at t = 0 to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap, the normalised t runs from -1 to 0, so the residual (t+1)^2 rises from
    // 0 to 1, rounding the other side of the jump.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// floor brings the phase back into [0, 1) even when dt is above 1 or negative; for example, a
// phase of -0.1 becomes 0.9.
double Oscillator::advance(double hz, double sr) {
    double dt = hz / sr;
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return dt;
}

// The value is taken before the phase advances, so the first call after reset(0) returns 0.
double Oscillator::sine(double hz, double sr) {
    double value = std::sin(2.0 * kPi * phase_);
    advance(hz, sr);
    return value;
}

double Oscillator::saw(double hz, double sr) {
    double dt = hz / sr;
    // The plain saw rises from -1 to 1 over a cycle; subtracting the residual near phase 0 softens
    // its drop from +1 to -1.
    double value = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
    advance(hz, sr);
    return value;
}

double Oscillator::pulse(double hz, double sr, double width) {
    double dt = hz / sr;
    // The rising edge at phase 0 gets +polyBlep. The falling edge at width gets -polyBlep,
    // computed on a phase shifted so that this edge sits at 0.
    double value = phase_ < width ? 1.0 : -1.0;
    value += polyBlep(phase_, dt);
    double shifted = phase_ - width;
    shifted -= std::floor(shifted);
    value -= polyBlep(shifted, dt);
    advance(hz, sr);
    // A narrow pulse spends most of its time low; take out that offset so
    // an envelope on it does not turn into a low thump.
    return value - (2.0 * width - 1.0);
}

double Oscillator::triangle(double hz, double sr) {
    // Leaky integration of a band-limited square keeps the triangle clean too.
    double dt = hz / sr;
    // This call advances the phase through pulse, so calling another shape on the same oscillator
    // in the same sample would advance it twice.
    double sq = pulse(hz, sr, 0.5);
    // Each sample adds ±4·dt, so over the 0.5/dt samples of a half cycle the value moves by 2. The
    // factor (1 − 0.05·dt) slowly drains any offset so the integral does not drift.
    lastTri_ = dt * sq * 4.0 + (1.0 - dt * 0.05) * lastTri_;
    return lastTri_;
}

StateVariableFilter::Out StateVariableFilter::process(double in, double cutoffHz, double resonance,
                                                     double sr) {
    // The cutoff is capped at 0.24·sr, and 2·sr is used because the loop below runs twice per
    // sample. For example, 1000 Hz at 22050 Hz gives f = 2·sin(π·1000/44100) ≈ 0.142.
    double f = 2.0 * std::sin(kPi * std::min(cutoffHz, sr * 0.24) / (2.0 * sr));
    // Resonance is floored at 0.5, so the damping q never exceeds 2.
    double q = 1.0 / std::max(resonance, 0.5);
    double high = 0.0;
    // Both passes use the same input, and only the state after the second pass is returned.
    for (int i = 0; i < 2; ++i) {
        low_ += f * band_;
        high = in - low_ - q * band_;
        band_ += f * high;
    }
    return {low_, band_, high};
}

double OnePoleLowpass::process(double in, double cutoffHz, double sr) {
    // a is the one-pole coefficient for an exponential decay at the cutoff; it lies in (0, 1) for
    // any positive cutoff.
    double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / sr);
    y_ += a * (in - y_);
    return y_;
}

// The envelope rises linearly to 1 at t = attack and then falls by a factor of 1/e every
// decayTime, never reaching 0. An attack of 0 skips the rise without dividing, because negative t
// has already returned.
double pluckEnvelope(double t, double attack, double decayTime) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decayTime);
}

double gateEnvelope(double t, double attack, double release, double total) {
    if (t < 0.0 || t >= total) return 0.0;
    double level = 1.0;
    if (t < attack) level = t / attack;
    if (t > total - release) level = std::min(level, (total - t) / release);
    return level;
}

void removeDc(std::vector<float>& buffer) {
    if (buffer.empty()) return;
    double sum = 0.0;
    for (float s : buffer) sum += s;
    float mean = static_cast<float>(sum / buffer.size());
    for (float& s : buffer) s -= mean;
}

void fadeEdges(std::vector<float>& buffer, int sampleRate, double fadeInMs, double fadeOutMs) {
    const size_t n = buffer.size();
    // Fade lengths are truncated to whole samples and capped at the buffer length; 5 ms at 22050
    // Hz is 110 samples.
    size_t in = std::min(n, static_cast<size_t>(sampleRate * fadeInMs / 1000.0));
    size_t out = std::min(n, static_cast<size_t>(sampleRate * fadeOutMs / 1000.0));
    // The ramps run from 0 to (len−1)/len, so the first and last samples become exactly 0. A fade
    // length of 0 skips its loop, so there is no division by zero.
    for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) buffer[n - 1 - i] *= static_cast<float>(i) / out;
}

double peakOf(const std::vector<float>& buffer) {
    double peak = 0.0;
    for (float s : buffer) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double activeRms(const std::vector<float>& buffer, int sampleRate) {
    // Windows are sampleRate/20 samples long, which is 1102 at 22050 Hz; a shorter last window is
    // averaged over its own length.
    const size_t window = std::max<size_t>(1, sampleRate / 20);
    std::vector<double> energies;
    for (size_t start = 0; start < buffer.size(); start += window) {
        size_t end = std::min(buffer.size(), start + window);
        double sum = 0.0;
        for (size_t i = start; i < end; ++i) sum += double(buffer[i]) * buffer[i];
        energies.push_back(sum / double(end - start));
    }
    if (energies.empty()) return 0.0;
    double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0.0;
    int count = 0;
    for (double e : energies) {
        if (e >= loudest * 1e-4) {
            sum += e;
            ++count;
        }
    }
    // The loudest window always passes the threshold, so count is 0 only for an empty buffer. A
    // silent buffer returns 0, and matchLoudness then leaves it as it is.
    return count ? std::sqrt(sum / count) : 0.0;
}

void matchLoudness(std::vector<float>& buffer, int sampleRate, double targetRms, double peakCeiling) {
    double rms = activeRms(buffer, sampleRate);
    if (rms <= 0.0) return;
    double gain = targetRms / rms;
    double peak = peakOf(buffer);
    // For example, with rms 0.05, peak 0.6, target 0.13 and ceiling 0.88, a gain of 2.6 would push
    // the peak to 1.56. The gain becomes 0.88/0.6 ≈ 1.47 instead, and the RMS ends up below the
    // target.
    if (peak * gain > peakCeiling) gain = peakCeiling / peak;
    for (float& s : buffer) s = static_cast<float>(s * gain);
}

}  // namespace synth
