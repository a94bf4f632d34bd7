// "fruits2.mod": E minor, quicker, octave bass and a darker, reedy lead.
#include "song_plan.h"

namespace music {

SongPlan nightHarvestPlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree i{0}, III{2}, iv{3}, V{4, Quality::Major}, VI{5}, VII{6};
    SongPlan plan;
    plan.fileName = "fruits2.mod";
    plan.title = "grovetide night harvest";
    plan.tonicMidi = 64;
    plan.mode = Mode::Minor;
    plan.speed = 6;
    plan.bpm = 138;
    plan.seed = 29;
    plan.motifEnergy = 1;
    plan.tone.leadPulseWidth = 0.35;
    plan.tone.leadBrightness = 5.0;
    plan.tone.padBrightness = 2.0;
    plan.tone.bassBrightness = 7.0;
    plan.sections = {
        section({i, VI, III, VII}, L::Rest, 0, B::Octaves, P::Hold, D::Hats, kFill),
        section({i, VI, III, VII}, L::Theme, 0, B::Octaves, P::Offbeat, D::Drive),
        section({i, VI, iv, V}, L::Answer, 0, B::Octaves, P::Offbeat, D::Drive, kFill),
        section({VI, VII, i, i}, L::Theme, 1, B::Syncopated, P::Pulse, D::Drive, kCrashIn),
        section({VI, VII, V, i}, L::Answer, 1, B::Syncopated, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        section({iv, i, iv, V}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        section({i, VI, III, VII}, L::Pluck, 0, B::Pulse, P::Hold, D::Shuffle, kFill),
        section({VI, VII, iv, V}, L::Sustained, 1, B::Pulse, P::Hold, D::Basic, kFill),
    };
    plan.order = {0, 1, 2, 3, 4, 5, 6, 3, 4, 7};
    return plan;
}

}  // namespace music
