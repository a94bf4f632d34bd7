// Bass: the chord roots in the low register, with a passing note that leads
// into the next bar's root where the style has room for it.
#include <cstdlib>

#include "instruments.h"
#include "pattern_parts.h"

namespace music {

namespace {

// The chord's root between E2 and D#3, relative to the song's key.
int bassRoot(const PartContext& context, const Chord& chord) {
    int key = context.plan.tonicMidi;
    int pc = ((key + chord.root) % 12 + 12) % 12;
    int note = 40 + ((pc - 4) % 12 + 12) % 12;   // 40 = E2
    return note;
}

// A scale step above or below the next root, whichever is nearer to `from`.
int approach(const PartContext& context, int from, const Chord& next) {
    int target = bassRoot(context, next);
    if (std::abs(target - from) > 6) target += target > from ? -12 : 12;
    auto scale = context.harmony.scaleOver(next);
    int below = stepAlong(target, -1, context.plan.tonicMidi, scale);
    int above = stepAlong(target, 1, context.plan.tonicMidi, scale);
    return std::abs(below - from) <= std::abs(above - from) ? below : above;
}

}  // namespace

void writeBass(mod::Pattern& pattern, const PartContext& context) {
    const int ch = kBassChannel;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = context.chords[static_cast<size_t>(bar)];
        const Chord& next = bar + 1 < kBars ? context.chords[static_cast<size_t>(bar + 1)] : context.following;
        const int base = bar * kRowsPerBar;
        const int root = bassRoot(context, chord);
        const int fifth = root + 7;
        const int third = root + (chord.minor ? 3 : 4);
        auto note = [&](int r, int midi) { putNote(pattern, base + r, ch, kBass, midi); };
        // A rest is a breath while the pad holds the harmony; over no pad it
        // would leave the mix silent between the drums' hits, so the note rings on.
        auto rest = [&](int r) {
            if (context.section.pad != PadStyle::Rest) putEffect(pattern, base + r, ch, mod::kSetVolume, 0);
        };
        switch (context.section.bass) {
            case BassStyle::Roots:
                note(0, root);
                rest(7);
                note(8, root);
                note(12, bar % 2 ? approach(context, root, next) : fifth);
                break;
            case BassStyle::Pulse:
                for (int r = 0; r < 16; r += 2) note(r, root);
                note(14, approach(context, root, next));
                break;
            case BassStyle::Octaves:
                for (int r = 0; r < 16; r += 2) note(r, (r / 2) % 2 ? root + 12 : root);
                break;
            case BassStyle::Walking:
                note(0, root);
                note(4, third);
                note(8, fifth);
                note(12, approach(context, fifth, next));
                break;
            case BassStyle::Syncopated:
                note(0, root);
                rest(2);
                note(3, root);
                note(6, root + 12);
                note(8, root);
                rest(10);
                note(11, fifth);
                note(14, approach(context, fifth, next));
                break;
        }
    }
}

}  // namespace music
