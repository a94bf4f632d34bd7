#pragma once
// The synthesised instrument set every module carries, and how a pitch is
// asked of each instrument.
#include <vector>

#include "mod_format.h"

namespace music {

// Sample numbers in the module (1-based, as the patterns use them).
enum Instrument {
    kLead = 1,
    kBass,
    kPadMajor,
    kPadMinor,
    kKick,
    kSnare,
    kHatClosed,
    kHatOpen,
    kPluck,
    kInstrumentCount = kPluck
};

// Per-song character of the tonal instruments.
struct ToneColour {
    double leadPulseWidth = 0.25;   // 0.5 is a hollow square, small values thin and nasal
    double leadBrightness = 6.0;    // harmonic at which the lead's spectrum has fallen by 1/e
    double leadVolume = 58;
    double padBrightness = 3.0;
    double bassBrightness = 5.0;
};

std::vector<mod::Sample> buildInstruments(const ToneColour& tone);

// The Amiga period that makes `instrument` sound at `midiNote`, folded by
// octaves into the three playable octaves. Drums ignore the pitch.
int periodFor(int instrument, int midiNote);

}  // namespace music
