#pragma once
// The four parts of a pattern, each written bar by bar from the section's
// chords: drums, bass, chords and lead.
#include <array>
#include <vector>

#include "harmony.h"
#include "mod_format.h"
#include "song_plan.h"

namespace music {

constexpr int kLeadChannel = 0;
constexpr int kBassChannel = 1;
constexpr int kChordChannel = 2;
constexpr int kDrumChannel = 3;
constexpr int kRowsPerBar = 16;
constexpr int kBars = 4;

// A melodic idea: the rhythm of its bars and the scale steps between its notes.
struct Motif {
    int cellA = 0, cellB = 0, cadenceCell = 0;   // indexes into the rhythm tables
    int energy = 1;
    std::vector<int> contourA, contourB;
    int lift = 0;   // scale steps above the song's usual register
};

struct PartContext {
    const SongPlan& plan;
    const Section& section;
    const Harmony& harmony;
    std::array<Chord, kBars> chords;
    Chord following;          // first chord of the section heard next
};

void putNote(mod::Pattern& pattern, int row, int channel, int instrument, int midi, int effect = 0, int param = 0);
// Sets an effect on a cell, keeping its note.
void putEffect(mod::Pattern& pattern, int row, int channel, int effect, int param);

void writeDrums(mod::Pattern& pattern, const PartContext& context);
void writeBass(mod::Pattern& pattern, const PartContext& context);
void writeChords(mod::Pattern& pattern, const PartContext& context);
void writeLead(mod::Pattern& pattern, const PartContext& context, const Motif& motif);

// Three motifs per song (verse, chorus and bridge) drawn from the song's seed.
std::vector<Motif> makeMotifs(const SongPlan& plan);

}  // namespace music
