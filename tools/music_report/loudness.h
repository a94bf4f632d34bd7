#pragma once
// Loudness as broadcasters measure it (ITU-R BS.1770): integrated loudness
// in LUFS over K-weighted, gated 400 ms blocks, and the true peak found by
// looking between the samples.
#include "stereo_audio.h"

double integratedLoudness(const StereoAudio& audio);   // LUFS
double truePeakDb(const StereoAudio& audio);           // dB of full scale, 4x oversampled
// The loudest 400 ms (the whole sound when it is shorter), in LUFS: how loud
// a short sound effect is while it sounds.
double loudestMomentary(const StereoAudio& audio);
// Loudness every 100 ms (mean square, in dB), for comparing two renders' shapes.
std::vector<double> loudnessEnvelope(const StereoAudio& audio);
