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
    // The line lives within a ninth or so either side of the fifth above
    // the key note, moved by the song's register and kept on the lead's octaves.
    int centre() const { return key() + 7 + context.plan.leadRegister; }
    int low() const { return std::max(centre() - 10, 50); }
    int high() const { return std::min(centre() + 10, 83); }
    // Brings a note into the line's range by whole octaves, so it keeps its name.
    int intoRange(int midi) const {
        while (midi > high()) midi -= 12;
        while (midi < low()) midi += 12;
        return std::min(midi, high());
    }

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
                if (next > high() || next < low()) {
                    step = -step;
                    next = stepAlong(pitch, step, key(), scale);
                }
                // Beats and held notes sit on the chord; only short off-beat
                // notes may pass between chord tones. A note pushed onto the
                // chord keeps going the way the motif moves.
                bool strong = n.start % 4 == 0 || n.length >= 4;
                if (strong) next = chordToneFrom(next, step, chord);
                pitch = next;
            }
            if (closing && i + 1 == cell.size()) pitch = closingNote(pitch, chord);
            pitch = intoRange(pitch);
            emit(barIndex, n, pitch);
            previousEnd = n.start + n.length;
        }
        if (previousEnd < kRowsPerBar) rest(barIndex, previousEnd);
        return pitch;
    }

    // `midi` if it belongs to the chord, else the next chord tone in the
    // direction of `step` (the nearer one when the step is level).
    int chordToneFrom(int midi, int step, const Chord& chord) const {
        auto tones = chord.tones();
        std::vector<int> set(tones.begin(), tones.end());
        if (inPitchSet(midi, key(), set)) return midi;
        if (step == 0) return nearestChordTone(midi, key(), chord, 1);
        int direction = step > 0 ? 1 : -1;
        for (int d = 1; d < 12; ++d)
            if (inPitchSet(midi + direction * d, key(), set)) return midi + direction * d;
        return midi;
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
        int target = stepAlong(ontoScale(centre(), key(), scale), arc[barIndex] + lift, key(), scale);
        int aim = (from + target) / 2;
        return intoRange(nearestChordTone(aim, key(), context.chords[static_cast<size_t>(barIndex)], 1));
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
    for (int m = 0; m < 3; ++m) {
        Motif motif;
        // The chorus moves a little more than the verse; the bridge's motif
        // steps back to the verse's pace but sits higher.
        motif.energy = std::clamp(plan.motifEnergy + (m == 1 ? 1 : 0), 0, 2);
        const auto& cells = cellsFor(motif.energy);
        motif.cellA = rng.below(static_cast<int>(cells.size()));
        do motif.cellB = rng.below(static_cast<int>(cells.size()));
        while (motif.cellB == motif.cellA);
        motif.cadenceCell = rng.below(static_cast<int>(cadenceCells().size()));
        motif.contourA = drawContour(rng, cells[static_cast<size_t>(motif.cellA)].size());
        motif.contourB = drawContour(rng, cells[static_cast<size_t>(motif.cellB)].size());
        motif.lift = m == 0 ? 0 : m == 1 ? 2 : 3;
        motifs.push_back(motif);
    }
    return motifs;
}

void writeLead(mod::Pattern& pattern, const PartContext& context, const Motif& motif) {
    LeadWriter writer{pattern, context};
    writer.volume = context.plan.instruments.leadVolume;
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
            // A slow line that moves to a different chord tone each bar where
            // it can, drifting down and then back up.
            int pitch = writer.centre() + 2;
            for (int b = 0; b < kBars; ++b) {
                const Chord& chord = context.chords[static_cast<size_t>(b)];
                int direction = b < 2 ? -1 : 1;
                int next = nearestChordTone(pitch + direction * 2, writer.key(), chord, direction);
                if (b > 0 && next == pitch) next = nearestChordTone(pitch + direction * 3, writer.key(), chord, direction);
                pitch = writer.intoRange(next);
                Cell cell = (b == kBars - 1) ? Cell{{0, 12}} : Cell{{0, 16}};
                writer.emit(b, cell[0], pitch);
                if (b == kBars - 1) writer.rest(b, 12);
            }
            return;
        }
        case LeadStyle::Broken:
        case LeadStyle::Harp: {
            const int instrument = style == LeadStyle::Harp ? kPluck : kLead;
            writer.volume -= style == LeadStyle::Harp ? 16 : 12;
            static const int shape[8] = {0, 1, 2, 3, 2, 1, 0, 1};   // chord tone indexes, 3 = octave
            for (int b = 0; b < kBars; ++b) {
                const Chord& chord = context.chords[static_cast<size_t>(b)];
                int base = nearestChordTone(writer.key() + chord.root, writer.key(), chord, -1);
                if (base < writer.key() - 2) base += 12;
                if (style == LeadStyle::Harp && base > writer.key() + 4) base -= 12;   // softer, lower
                auto tones = chord.tones();
                for (int i = 0; i < 8; ++i) {
                    int idx = shape[(i + b) % 8];
                    int midi = idx == 3 ? base + 12 : base + ((tones[static_cast<size_t>(idx)] - chord.root + 12) % 12);
                    putNote(pattern, b * kRowsPerBar + i * 2, kLeadChannel, instrument, midi, mod::kSetVolume,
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
