#pragma once
// Each song's own instrument set: which voice plays the lead, the bass, the
// chords and the plucked line, which drum kit keeps time, and how a pitch is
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
    kPluck,
    kKick,
    kSnare,
    kSnareGhost,   // the snare again, softer: a ghost note needs no volume effect
    kHat,
    kHatSoft,
    kHatOpen
};
constexpr bool isDrum(int instrument) { return instrument >= kKick && instrument <= kHatOpen; }

enum class LeadVoice {
    Pulse,      // a pulse wave; its width decides between hollow and nasal
    Flute,      // nearly pure, breathy onset, slow rise
    Clarinet,   // odd harmonics, woody and dark
    Organ,      // drawbar partials with a percussive click
    Brass,      // a saw whose brightness swells as the note speaks
};
enum class BassVoice {
    Round,     // soft, mostly fundamental, a thump at the start
    Picked,    // saw and square, bright pick settling down
    Saw,       // bright and buzzing
    Upright,   // plucked string, fading to a warm hum
    Square,    // hollow, odd harmonics only
    Growl,     // an overdriven sine
};
enum class PadVoice {
    Glass,     // sine-like tones with a strong octave
    Strings,   // saw-like, slow chorus
    Choir,     // a vowel-like formant around the third harmonic
    Organ,     // drawbars, steady
    Musette,   // reedy odd harmonics, wide detune like an accordion
    Dusk,      // dark strings, little above the fourth harmonic
};
enum class PluckVoice {
    MusicBox,  // a tine: fundamental and a high, quickly fading partial
    Harp,      // harmonics dying faster the higher they are
    Kalimba,   // thumb piano: a knock and an inharmonic overtone
    Marimba,   // wooden bar: partials near 4 and 10 times the fundamental
    Guitar,    // a plucked string, simulated as a delay line
    Bell,      // inharmonic partials ringing long
};

struct DrumKit {
    double kickLowHz = 48, kickSweepHz = 115, kickDecay = 0.13, kickDrive = 1.8;
    double snareToneHz = 185, snareNoiseHz = 900, snareDecay = 0.065, snareTone = 0.6;
    double hatCutHz = 4200, hatDecay = 0.014, openHatDecay = 0.085;
};

struct InstrumentSet {
    LeadVoice lead = LeadVoice::Pulse;
    double leadPulseWidth = 0.25;   // Pulse only
    double leadBrightness = 6.0;    // harmonic at which the lead's spectrum has fallen by 1/e
    int leadVolume = 56;
    BassVoice bass = BassVoice::Picked;
    double bassBrightness = 5.0;
    PadVoice pad = PadVoice::Strings;
    double padBrightness = 3.0;
    PluckVoice pluck = PluckVoice::Harp;
    DrumKit drums;
    double level = 1.0;   // every sample's peak scaled by this: evens out loudness between songs
};

std::vector<mod::Sample> buildInstruments(const InstrumentSet& set);

// The Amiga period that makes `instrument` sound at `midiNote`, folded by
// octaves into the three playable octaves. Drums ignore the pitch.
int periodFor(int instrument, int midiNote);

}  // namespace music
