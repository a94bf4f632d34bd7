// Lead: four-bar phrases built from the song's motifs. Each bar's first note
// is a chord tone, the rest follow the motif's steps along the scale, notes
// on strong beats settle on the chord, and the phrase rises to its third bar
// and comes to rest in the fourth.
#include <algorithm>
#include <cstdlib>

#include "instruments.h"
#include "pattern_parts.h"
#include "synth.h"

namespace music {

namespace {

struct Note { int start, length; };
using Cell = std::vector<Note>;

const std::vector<Cell>& cellsFor(int energy) {
    static const std::vector<Cell> calm = {
        {{0, 8}, {8, 8}}, {{0, 6}, {6, 2}, {8, 8}}, {{0, 4}, {4, 4}, {8, 8}},
        {{0, 12}, {12, 4}}, {{0, 8}, {8, 4}, {12, 4}},
    };
    static const std::vector<Cell> moving = {
        {{0, 4}, {4, 4}, {8, 4}, {12, 4}}, {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 4}, {8, 6}, {14, 2}}, {{0, 4}, {4, 2}, {6, 2}, {8, 8}},
        {{0, 3}, {3, 3}, {6, 2}, {8, 6}, {14, 2}}, {{2, 2}, {4, 4}, {8, 4}, {12, 4}},
    };
    static const std::vector<Cell> busy = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}}, {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 4}, {6, 2}, {8, 2}, {10, 4}, {14, 2}}, {{0, 3}, {3, 3}, {6, 4}, {10, 2}, {12, 2}, {14, 2}},
    };
    return energy <= 0 ? calm : energy == 1 ? moving : busy;
}

const std::vector<Cell>& cadenceCells() {
    static const std::vector<Cell> cells = {
        {{0, 4}, {4, 10}}, {{0, 12}}, {{0, 2}, {2, 2}, {4, 10}}, {{0, 8}, {8, 6}},
    };
    return cells;
}

// Scale steps between successive notes: mostly steps, some thirds, rarely
// a fourth, never a run that wanders off in one direction for long.
std::vector<int> drawContour(synth::Rng& rng, size_t notes) {
    static const int choices[] = {1, 1, 1, -1, -1, -1, 2, -2, 0, 3, -2, 1, -1};
    std::vector<int> steps;
    int sum = 0;
    for (size_t i = 1; i < notes; ++i) {
        int step = choices[rng.below(static_cast<int>(sizeof choices / sizeof choices[0]))];
        if (std::abs(sum + step) > 3) step = -step;
        sum += step;
        steps.push_back(step);
    }
    return steps;
}

int volumeFor(int defaultVolume, int row) {
    // Off-beat notes a shade softer than the beats: the line breathes.
    return row % 4 == 0 ? defaultVolume : defaultVolume - 8;
}

void vibratoOver(mod::Pattern& pattern, int from, int to, int param) {
    for (int row = from; row < to; ++row) {
        mod::Cell& cell = pattern.rows[static_cast<size_t>(row)][kLeadChannel];
        if (!cell.hasEffect()) putEffect(pattern, row, kLeadChannel, mod::kVibrato, param);
    }
}

struct LeadWriter {
    mod::Pattern& pattern;
    const PartContext& context;
    int instrument = kLead;
    int volume = 44;
    int vibrato = 0x42;

    int key() const { return context.plan.tonicMidi; }
    int low() const { return std::max(key() - 4, 50); }
    int high() const { return std::min(key() + 16, 83); }

    void emit(int bar, const Note& n, int midi) {
        int row = bar * kRowsPerBar + n.start;
        putNote(pattern, row, kLeadChannel, instrument, midi, mod::kSetVolume, volumeFor(volume, n.start));
        if (n.length >= 6) vibratoOver(pattern, row + 3, row + n.length, vibrato);
    }

    void rest(int bar, int rowInBar) {
        int row = bar * kRowsPerBar + rowInBar;
        if (row >= mod::kRows) return;
        mod::Cell& cell = pattern.rows[static_cast<size_t>(row)][kLeadChannel];
        if (!cell.period) putEffect(pattern, row, kLeadChannel, mod::kSetVolume, 0);
    }

    // Writes one bar of notes from a rhythm cell and a contour; returns the last pitch.
    int bar(int barIndex, const Cell& cell, const std::vector<int>& contour, int startPitch, bool closing) {
        const Chord& chord = context.chords[static_cast<size_t>(barIndex)];
        auto scale = context.harmony.scaleOver(chord);
        int pitch = startPitch;
        int previousEnd = 0;
        for (size_t i = 0; i < cell.size(); ++i) {
            const Note& n = cell[i];
            if (n.start > previousEnd) rest(barIndex, previousEnd);
            if (i > 0) {
                int step = contour.empty() ? 0 : contour[(i - 1) % contour.size()];
                int next = stepAlong(pitch, step, key(), scale);
                if (next > high() || next < low()) next = stepAlong(pitch, -step, key(), scale);
                pitch = next;
                bool strong = n.start % 8 == 0 || n.length >= 6;
                if (strong) pitch = nearestChordTone(pitch, key(), chord, step >= 0 ? 1 : -1);
            }
            if (closing && i + 1 == cell.size()) pitch = closingNote(pitch, chord);
            pitch = std::clamp(pitch, low(), high());
            emit(barIndex, n, pitch);
            previousEnd = n.start + n.length;
        }
        if (previousEnd < kRowsPerBar) rest(barIndex, previousEnd);
        return pitch;
    }

    int closingNote(int near, const Chord& chord) {
        if (context.section.endsOnTonic && chord.root == 0) {
            int above = near - key();
            int octaves = above >= 0 ? (above + 6) / 12 : -((-above + 5) / 12);
            return key() + 12 * octaves;
        }
        return nearestChordTone(near, key(), chord, -1);
    }

    // The pitch a bar opens on: the chord tone nearest the way between where
    // the line is and where the phrase's arc wants it.
    int opening(int barIndex, int from, int lift) {
        static const int arc[kBars] = {-1, 1, 4, 0};
        auto scale = context.harmony.scaleOver(context.chords[static_cast<size_t>(barIndex)]);
        int target = stepAlong(key() + 7, arc[barIndex] + lift, key(), scale);
        int aim = (from + target) / 2;
        return std::clamp(nearestChordTone(aim, key(), context.chords[static_cast<size_t>(barIndex)], 1), low(), high());
    }
};

std::vector<int> inverted(const std::vector<int>& steps) {
    std::vector<int> out;
    for (int s : steps) out.push_back(-s);
    return out;
}

}  // namespace

std::vector<Motif> makeMotifs(const SongPlan& plan) {
    synth::Rng rng(plan.seed * 2654435761u + 17);
    std::vector<Motif> motifs;
    for (int m = 0; m < 2; ++m) {
        Motif motif;
        motif.energy = std::clamp(plan.motifEnergy + (m == 1 ? 1 : 0) - (m == 1 && plan.motifEnergy == 2 ? 1 : 0), 0, 2);
        const auto& cells = cellsFor(motif.energy);
        motif.cellA = rng.below(static_cast<int>(cells.size()));
        do motif.cellB = rng.below(static_cast<int>(cells.size()));
        while (motif.cellB == motif.cellA);
        motif.cadenceCell = rng.below(static_cast<int>(cadenceCells().size()));
        motif.contourA = drawContour(rng, cells[static_cast<size_t>(motif.cellA)].size());
        motif.contourB = drawContour(rng, cells[static_cast<size_t>(motif.cellB)].size());
        motif.lift = m == 1 ? 2 : 0;
        motifs.push_back(motif);
    }
    return motifs;
}

void writeLead(mod::Pattern& pattern, const PartContext& context, const Motif& motif) {
    LeadWriter writer{pattern, context};
    writer.volume = static_cast<int>(context.plan.tone.leadVolume);
    const LeadStyle style = context.section.lead;
    const auto& cells = cellsFor(motif.energy);
    const Cell& cellA = cells[static_cast<size_t>(motif.cellA)];
    const Cell& cellB = cells[static_cast<size_t>(motif.cellB)];
    const Cell& cadence = cadenceCells()[static_cast<size_t>(motif.cadenceCell)];

    switch (style) {
        case LeadStyle::Rest:
            putEffect(pattern, 0, kLeadChannel, mod::kSetVolume, 0);
            return;
        case LeadStyle::Sustained: {
            writer.vibrato = 0x32;
            writer.volume -= 6;
            int pitch = writer.key() + 4;
            for (int b = 0; b < kBars; ++b) {
                const Chord& chord = context.chords[static_cast<size_t>(b)];
                pitch = nearestChordTone(pitch, writer.key(), chord, (b % 2) ? -1 : 1);
                pitch = std::clamp(pitch, writer.low(), writer.high());
                Cell cell = (b == kBars - 1) ? Cell{{0, 12}} : Cell{{0, 16}};
                writer.emit(b, cell[0], pitch);
                if (b == kBars - 1) writer.rest(b, 12);
            }
            return;
        }
        case LeadStyle::Broken: {
            writer.volume -= 12;
            static const int shape[8] = {0, 1, 2, 3, 2, 1, 0, 1};   // chord tone indexes, 3 = octave
            for (int b = 0; b < kBars; ++b) {
                const Chord& chord = context.chords[static_cast<size_t>(b)];
                int base = nearestChordTone(writer.key() + chord.root, writer.key(), chord, -1);
                if (base < writer.key() - 2) base += 12;
                auto tones = chord.tones();
                for (int i = 0; i < 8; ++i) {
                    int idx = shape[(i + b) % 8];
                    int midi = idx == 3 ? base + 12 : base + ((tones[static_cast<size_t>(idx)] - chord.root + 12) % 12);
                    putNote(pattern, b * kRowsPerBar + i * 2, kLeadChannel, kLead, midi, mod::kSetVolume,
                            i % 2 ? writer.volume - 8 : writer.volume);
                }
            }
            return;
        }
        case LeadStyle::Theme:
        case LeadStyle::Answer:
        case LeadStyle::Pluck: {
            if (style == LeadStyle::Pluck) {
                writer.instrument = kPluck;
                writer.volume = 48;
            }
            const bool answer = style == LeadStyle::Answer;
            int pitch = writer.opening(0, writer.key() + 4, motif.lift);
            // Bars 1 and 3 carry the motif; bar 2 its second half; bar 4
            // closes. The answer turns the third bar's steps upside down.
            pitch = writer.bar(0, cellA, motif.contourA, pitch, false);
            pitch = writer.bar(1, cellB, motif.contourB, writer.opening(1, pitch, motif.lift), false);
            pitch = writer.bar(2, cellA, answer ? inverted(motif.contourA) : motif.contourA,
                               writer.opening(2, pitch, motif.lift), false);
            const Cell& close = answer ? cadenceCells()[static_cast<size_t>((motif.cadenceCell + 1) % 4)] : cadence;
            writer.bar(3, close, answer ? motif.contourB : motif.contourA, writer.opening(3, pitch, motif.lift - 1),
                       true);
            return;
        }
    }
}

}  // namespace music
