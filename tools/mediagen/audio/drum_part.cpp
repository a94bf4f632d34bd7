// Drums: one channel, so kick, snare and hats take turns; the groove is
// chosen by the section and the last bar may turn into a fill. Soft hits are
// samples of their own, so the channel's effect column stays free for the
// groove's swing (only a fill's swelling snares set volumes).
#include "instruments.h"
#include "pattern_parts.h"

namespace music {

namespace {

// None is zero, so a value-initialised BarHits starts as a silent bar.
enum Hit { None, Kick, Snare, Hat, HatSoft, OpenHat, Ghost };

using BarHits = std::array<Hit, kRowsPerBar>;

// Fills one bar, a hit or None per row. Later assignments overwrite the hats because the single
// channel holds one hit per row, and odd bars vary the pattern, so each groove repeats every two
// bars.
BarHits grooveFor(DrumStyle style, int bar) {
    BarHits h{};
    auto eighthHats = [&] { for (int r = 0; r < 16; r += 2) h[r] = Hat; };
    switch (style) {
        case DrumStyle::Rest: break;
        case DrumStyle::Hats:
            eighthHats();
            if (bar % 2 == 1) h[14] = OpenHat;
            h[0] = Kick;
            break;
        case DrumStyle::Basic:
            eighthHats();
            h[0] = Kick; h[4] = Snare; h[8] = Kick; h[12] = Snare;
            if (bar % 2 == 1) h[10] = Kick;
            break;
        case DrumStyle::Drive:
            for (int r = 0; r < 16; ++r) h[r] = (r % 2) ? HatSoft : Hat;
            h[0] = Kick; h[4] = Snare; h[8] = Kick; h[12] = Snare;
            // The extra kick moves between rows 6 and 11 from bar to bar.
            h[bar % 2 ? 11 : 6] = Kick;
            if (bar % 2 == 1) h[15] = Ghost;
            break;
        case DrumStyle::HalfTime:
            eighthHats();
            h[0] = Kick; h[8] = Snare;
            h[bar % 2 ? 6 : 10] = Kick;
            if (bar % 2 == 1) h[14] = OpenHat;
            break;
        case DrumStyle::Shuffle:
            h[0] = Kick; h[3] = HatSoft; h[4] = Snare; h[6] = Hat; h[7] = Kick;
            h[10] = Kick; h[11] = HatSoft; h[12] = Snare; h[14] = Hat;
            if (bar % 2 == 1) h[15] = Ghost;
            break;
        case DrumStyle::Brush:
            for (int r = 0; r < 16; r += 4) h[r] = HatSoft;
            h[0] = Kick; h[6] = Ghost; h[12] = Ghost;
            if (bar % 2 == 1) { h[10] = Kick; h[14] = Ghost; }
            break;
        case DrumStyle::FourFloor:
            // A kick on every beat with an open hat on the off-eighth and a soft hat just before
            // the next beat.
            for (int r = 0; r < 16; r += 4) { h[r] = Kick; h[r + 2] = OpenHat; h[r + 3] = HatSoft; }
            h[4] = Snare; h[12] = Snare;
            break;
        case DrumStyle::Break:
            h[0] = Kick; h[2] = HatSoft; h[4] = Snare; h[6] = Hat; h[7] = Ghost;
            h[9] = Ghost; h[10] = Kick; h[12] = Snare; h[14] = Hat;
            if (bar % 2 == 1) { h[11] = Kick; h[15] = Ghost; }
            break;
    }
    return h;
}

// Sparse grooves get three snares in the last beat; the others replace the whole second half with
// snares and ghosts, clearing row 9 so the roll has a gap.
void addFill(BarHits& h, DrumStyle style) {
    if (style == DrumStyle::Rest || style == DrumStyle::Hats || style == DrumStyle::Brush) {
        h[12] = Snare; h[14] = Snare; h[15] = Snare;
        return;
    }
    h[8] = Snare; h[9] = None; h[10] = Snare; h[11] = Ghost;
    h[12] = Snare; h[13] = Ghost; h[14] = Snare; h[15] = Snare;
}

}  // namespace

void writeDrums(mod::Pattern& pattern, const PartContext& context) {
    const Section& s = context.section;
    for (int bar = 0; bar < kBars; ++bar) {
        BarHits hits = grooveFor(s.drums, bar);
        // Only the last bar takes the fill. The crash goes in afterwards, so it overrides whatever
        // the groove put on row 2 of the first bar.
        if (s.fill && bar == kBars - 1) addFill(hits, s.drums);
        if (s.crashIn && bar == 0) hits[2] = OpenHat;
        for (int r = 0; r < kRowsPerBar; ++r) {
            int row = bar * kRowsPerBar + r;
            // A fill's snares swell towards the next downbeat.
            int fillVolume = 30 + r * 2;
            switch (hits[static_cast<size_t>(r)]) {
                case None: break;
                // Drums pass pitch 0: periodFor gives every drum one fixed period whatever the
                // note.
                case Kick: putNote(pattern, row, kDrumChannel, kKick, 0); break;
                case Snare:
                    // Only fill snares from row 8 on take a volume, from 46 on row 8 up to 60 on
                    // row 15; every other hit plays at its sample's own volume.
                    if (s.fill && bar == kBars - 1 && r >= 8)
                        putNote(pattern, row, kDrumChannel, kSnare, 0, mod::kSetVolume, fillVolume);
                    else
                        putNote(pattern, row, kDrumChannel, kSnare, 0);
                    break;
                case Ghost: putNote(pattern, row, kDrumChannel, kSnareGhost, 0); break;
                case Hat: putNote(pattern, row, kDrumChannel, kHat, 0); break;
                case HatSoft: putNote(pattern, row, kDrumChannel, kHatSoft, 0); break;
                case OpenHat: putNote(pattern, row, kDrumChannel, kHatOpen, 0); break;
            }
        }
    }
}

}  // namespace music
