// "fruits5.mod": E-flat major, the quickest theme, square lead and walking bass.
#include "song_plan.h"

namespace music {

SongPlan sunnyChasePlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree I{0}, ii{1}, iii{2}, IV{3}, V{4}, vi{5};
    SongPlan plan;
    plan.fileName = "fruits5.mod";
    plan.title = "grovetide sunny chase";
    plan.tonicMidi = 63;
    plan.mode = Mode::Major;
    plan.speed = 6;
    plan.bpm = 144;
    plan.seed = 71;
    plan.motifEnergy = 1;
    plan.tone.leadPulseWidth = 0.5;
    plan.tone.leadBrightness = 4.0;
    plan.tone.padBrightness = 4.0;
    plan.tone.bassBrightness = 6.0;
    plan.sections = {
        section({I, IV, ii, V}, L::Rest, 0, B::Pulse, P::Pulse, D::Basic, kFill),
        section({I, IV, ii, V}, L::Theme, 0, B::Walking, P::Offbeat, D::Shuffle),
        section({I, iii, IV, V}, L::Answer, 0, B::Walking, P::Offbeat, D::Shuffle, kFill),
        section({vi, ii, V, I}, L::Theme, 1, B::Octaves, P::Pulse, D::Drive, kCrashIn),
        section({IV, V, I, I}, L::Answer, 1, B::Octaves, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        section({ii, V, iii, vi}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        section({IV, V, I, vi}, L::Pluck, 0, B::Pulse, P::Offbeat, D::Basic, kFill),
        section({ii, ii, V, V}, L::Sustained, 1, B::Pulse, P::Hold, D::Drive, kFill),
    };
    plan.order = {0, 1, 2, 3, 4, 5, 6, 1, 3, 4, 7};
    return plan;
}

}  // namespace music
