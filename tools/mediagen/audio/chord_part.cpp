// Chords: a whole triad per note from the pad samples, held, pushed on the
// off-beats or pulsed on every beat.
#include "instruments.h"
#include "pattern_parts.h"

namespace music {

namespace {

// Root between G2 and F#3 keeps the triad under the lead.
int padRoot(const PartContext& context, const Chord& chord) {
    int pc = ((context.plan.tonicMidi + chord.root) % 12 + 12) % 12;
    return 43 + ((pc - 7) % 12 + 12) % 12;
}

// Sample offset past the pad's swell, for short chords that must speak at once.
constexpr int kSkipSwell = 0x06;

}  // namespace

void writeChords(mod::Pattern& pattern, const PartContext& context) {
    const int ch = kChordChannel;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = context.chords[static_cast<size_t>(bar)];
        const int base = bar * kRowsPerBar;
        const int instrument = chord.minor ? kPadMinor : kPadMajor;
        const int root = padRoot(context, chord);
        switch (context.section.pad) {
            case PadStyle::Rest:
                if (bar == 0) putEffect(pattern, base, ch, mod::kSetVolume, 0);
                break;
            case PadStyle::Hold: {
                bool same = bar > 0 && context.chords[static_cast<size_t>(bar - 1)].root == chord.root &&
                            context.chords[static_cast<size_t>(bar - 1)].minor == chord.minor;
                if (!same) putNote(pattern, base, ch, instrument, root);
                break;
            }
            case PadStyle::Offbeat:
                for (int r = 2; r < 16; r += 4) {
                    putNote(pattern, base + r, ch, instrument, root, mod::kSampleOffset, kSkipSwell);
                    putEffect(pattern, base + r + 1, ch, mod::kSetVolume, 20);
                    putEffect(pattern, base + r + 2, ch, mod::kSetVolume, 0);
                }
                break;
            case PadStyle::Pulse:
                for (int r = 0; r < 16; r += 4) {
                    putNote(pattern, base + r, ch, instrument, root, mod::kSampleOffset, kSkipSwell);
                    putEffect(pattern, base + r + 2, ch, mod::kVolumeSlide, 0x04);
                    putEffect(pattern, base + r + 3, ch, mod::kVolumeSlide, 0x04);
                }
                break;
        }
    }
}

}  // namespace music
