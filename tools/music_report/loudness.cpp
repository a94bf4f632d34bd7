/*
 * Measures the loudness of interleaved stereo audio. Each channel passes through its own shelf and
 * then high-pass biquad, and the squares of the outputs are summed per frame. blockPowers averages
 * that per-frame power over overlapping 400 ms blocks: integratedLoudness gates those blocks, and
 * loudestMomentary takes their maximum. truePeakDb interpolates between samples with a
 * windowed-sinc kernel, and loudnessEnvelope gives unweighted mean-square level in 100 ms steps.
 * No state outlives a call, because filters are built fresh every time.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// This is the transposed direct form II. z1 and z2 carry memory from sample to sample, so each
// channel needs its own fresh Biquad fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages, designed for any sample rate: a shelf that
// lifts the highs by 4 dB (the head's effect) and a high-pass below 38 Hz.
Biquad shelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    // tan prewarps the corner frequency, and every coefficient is divided by a0, so the
    // denominator's leading term is 1.
    double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(kPi * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    // The numerator 1, -2, 1 puts a double zero at DC, so constant input decays to nothing.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The 1e-12 floor keeps silence at -120.691 instead of minus infinity.
double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-12)); }

// K-weighted power of every frame, both channels summed.
std::vector<double> weightedPower(const StereoAudio& audio) {
    // An odd trailing sample is ignored.
    const size_t frames = audio.samples.size() / 2;
    std::vector<double> power(frames);
    for (int ch = 0; ch < 2; ++ch) {
        Biquad a = shelf(audio.sampleRate), b = highPass(audio.sampleRate);
        for (size_t f = 0; f < frames; ++f) {
            double y = b.run(a.run(audio.samples[2 * f + static_cast<size_t>(ch)]));
            // power starts at zero, so the second channel's pass adds onto the first with equal
            // weight.
            power[f] += y * y;
        }
    }
    return power;
}

// Mean power of 400 ms blocks every 100 ms; one block of all there is when shorter.
std::vector<double> blockPowers(const std::vector<double>& power, int sampleRate) {
    // At 44100 Hz, step is 4410 frames and block is 17640. A 10000-frame sound gets a block of
    // 10000 and exactly one block. A zero block ends the loop at once when there is no audio.
    const size_t step = static_cast<size_t>(sampleRate / 10), block = std::min(4 * step, power.size());
    std::vector<double> blocks;
    for (size_t start = 0; block && start + block <= power.size(); start += step) {
        double sum = 0.0;
        for (size_t f = start; f < start + block; ++f) sum += power[f];
        blocks.push_back(sum / block);
    }
    return blocks;
}

}  // namespace

double integratedLoudness(const StereoAudio& audio) {
    const std::vector<double> blocks = blockPowers(weightedPower(audio), audio.sampleRate);
    auto gatedMean = [&](double gateLufs) {
        double sum = 0.0;
        size_t n = 0;
        for (double z : blocks)
            if (lufs(z) > gateLufs) sum += z, ++n;
        // When no block passes the gate the result is 0, which lufs turns into -120.691.
        return n ? sum / n : 0.0;
    };
    // There are two passes: an absolute gate at -70 LUFS, then a relative gate 10 LU below the
    // loudness of the blocks that passed it.
    double ungated = gatedMean(-70.0);
    return lufs(gatedMean(lufs(ungated) - 10.0));
}

double loudestMomentary(const StereoAudio& audio) {
    const std::vector<double> blocks = blockPowers(weightedPower(audio), audio.sampleRate);
    // blocks is empty only when there are no frames.
    return blocks.empty() ? lufs(0.0) : lufs(*std::max_element(blocks.begin(), blocks.end()));
}

double truePeakDb(const StereoAudio& audio) {
    // Windowed-sinc interpolation at the three points between each pair of samples.
    constexpr int kTaps = 16, kPhases = 4;
    double kernel[kPhases][2 * kTaps];
    for (int p = 0; p < kPhases; ++p) {
        for (int t = 0; t < 2 * kTaps; ++t) {
            // Tap t reads sample f - 15 + t, so x is its distance from the point f + p/4. Phase 0
            // is never used, because the samples themselves are checked directly.
            double x = (t - kTaps + 1) - double(p) / kPhases;   // distance from the point
            double sinc = x == 0.0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
            // This Hann window falls to zero at a distance of kTaps.
            double window = 0.5 + 0.5 * std::cos(kPi * x / kTaps);
            kernel[p][t] = sinc * window;
        }
    }
    const long frames = static_cast<long>(audio.samples.size() / 2);
    double peak = 0.0;
    for (int ch = 0; ch < 2; ++ch) {
        // Frames outside the sound count as zero, so the kernel can hang over either end.
        auto at = [&](long f) { return f < 0 || f >= frames ? 0.0 : audio.samples[static_cast<size_t>(2 * f + ch)]; };
        for (long f = 0; f < frames; ++f) {
            peak = std::max(peak, std::fabs(at(f)));
            for (int p = 1; p < kPhases; ++p) {
                double v = 0.0;
                for (int t = 0; t < 2 * kTaps; ++t) v += kernel[p][t] * at(f - kTaps + 1 + t);
                peak = std::max(peak, std::fabs(v));
            }
        }
    }
    // The 1e-9 floor gives -180 dB for silence.
    return 20.0 * std::log10(std::max(peak, 1e-9));
}

std::vector<double> loudnessEnvelope(const StereoAudio& audio) {
    // One step is 100 ms of interleaved samples for both channels together, which is 8820 at 44100
    // Hz. A trailing partial step is dropped.
    const size_t step = static_cast<size_t>(audio.sampleRate / 10) * 2;
    std::vector<double> envelope;
    for (size_t start = 0; start + step <= audio.samples.size(); start += step) {
        double sum = 0.0;
        for (size_t i = start; i < start + step; ++i) sum += double(audio.samples[i]) * audio.samples[i];
        // The 1e-10 keeps log10 finite, so silence reads as -100 dB.
        envelope.push_back(10.0 * std::log10(sum / step + 1e-10));
    }
    return envelope;
}
