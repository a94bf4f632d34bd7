#pragma once
// What a song is made of before it becomes patterns: its mood, key, mode,
// tempo and groove, its instruments, the chords of every section and how
// each of the four parts plays in it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "instruments.h"

namespace music {

enum class Mode { Major, Minor, Dorian, Mixolydian, Lydian, Phrygian };

enum class Quality { FromScale, Major, Minor };

// A chord named by the scale degree of its root (0 = tonic); the quality
// comes from the scale unless given, as for the major dominant in minor.
struct ChordDegree {
    int degree = 0;
    Quality quality = Quality::FromScale;
};

enum class LeadStyle {
    Rest,        // the lead channel is silent
    Theme,       // the section's motif as a four-bar phrase
    Answer,      // the motif varied: same opening, different continuation and close
    Sustained,   // long chord tones with vibrato, a calm counter-line
    Broken,      // fast broken chords, quieter, for bridges
    Harp,        // the same broken chords on the plucked voice, for gentle openings
    Pluck,       // the motif on the plucked voice, an octave up, sparser
};

enum class BassStyle { Roots, Pulse, Octaves, Walking, Syncopated };
enum class PadStyle { Rest, Hold, Offbeat, Pulse };
enum class DrumStyle {
    Rest, Hats, Basic, Drive, HalfTime, Shuffle,
    Brush,       // soft: hats on the beats, a ghosted snare, the kick only at the bar's start
    FourFloor,   // a kick on every beat and open hats between them
    Break,       // a broken beat: late kicks, snares with ghosts around them
};

struct Section {
    std::array<ChordDegree, 4> chords;   // one per bar
    LeadStyle lead = LeadStyle::Theme;
    int motif = 0;                     // which of the song's three motifs the lead quotes
    BassStyle bass = BassStyle::Roots;
    PadStyle pad = PadStyle::Hold;
    DrumStyle drums = DrumStyle::Basic;
    bool fill = false;                 // drum fill in the last bar
    bool crashIn = false;              // open hat on the first beat
    bool endsOnTonic = false;          // the melody closes on the key note
};

struct SongPlan {
    std::string fileName;
    std::string title;
    std::string mood;       // what the song should make a player feel, and where it plays
    int tonicMidi = 60;     // key note in the lead's register
    int leadRegister = 0;   // semitones the melody sits above its usual place
    Mode mode = Mode::Major;
    int speed = 6;          // ticks per row
    int bpm = 125;          // tick rate: bpm * 2 / 5 ticks per second
    int swing = 0;          // ticks the first eighth of each beat takes from the second
    uint32_t seed = 1;      // picks rhythms and contours of the motifs
    int motifEnergy = 1;    // 0 calm, 1 moving, 2 busy
    InstrumentSet instruments;
    std::vector<Section> sections;   // one pattern each
    std::vector<int> order;          // sections in playing order; the last one leads back to the first
};

// Shorthand for writing plans: a section from its chords and its four parts.
enum SectionFlags { kPlain = 0, kFill = 1, kCrashIn = 2, kEndsOnTonic = 4 };
inline Section section(std::array<ChordDegree, 4> chords, LeadStyle lead, int motif, BassStyle bass, PadStyle pad,
                       DrumStyle drums, int flags = kPlain) {
    Section s;
    s.chords = chords;
    s.lead = lead;
    s.motif = motif;
    s.bass = bass;
    s.pad = pad;
    s.drums = drums;
    s.fill = flags & kFill;
    s.crashIn = flags & kCrashIn;
    s.endsOnTonic = flags & kEndsOnTonic;
    return s;
}

// A section returning with the same chords and melody, its accompaniment
// played anew: other drums, bass and chords, and its own flags.
inline Section again(Section s, DrumStyle drums, BassStyle bass, PadStyle pad, int flags = kPlain) {
    s.drums = drums;
    s.bass = bass;
    s.pad = pad;
    s.fill = flags & kFill;
    s.crashIn = flags & kCrashIn;
    s.endsOnTonic = flags & kEndsOnTonic;
    return s;
}

// The six songs of the game.
SongPlan titleThemePlan();      // "fruits3.mod"
SongPlan orchardRunPlan();      // "fruit.mod"
SongPlan nightHarvestPlan();    // "fruits2.mod"
SongPlan mossyStepsPlan();      // "fruits4.mod"
SongPlan sunnyChasePlan();      // "fruits5.mod"
SongPlan deepGrovePlan();       // "fruits6.mod"
std::vector<SongPlan> allSongPlans();

}  // namespace music
