// "fruits3.mod", the title theme: F major, unhurried, a soft hollow lead
// that invites rather than pushes.
#include "song_plan.h"

namespace music {

SongPlan titleThemePlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree I{0}, ii{1}, iii{2}, IV{3}, V{4}, vi{5};
    SongPlan plan;
    plan.fileName = "fruits3.mod";
    plan.title = "grovetide title";
    plan.tonicMidi = 65;
    plan.mode = Mode::Major;
    plan.speed = 6;
    plan.bpm = 112;
    plan.seed = 3;
    plan.motifEnergy = 0;
    plan.tone.leadPulseWidth = 0.5;
    plan.tone.leadBrightness = 3.0;
    plan.tone.leadVolume = 56;
    plan.tone.padBrightness = 2.5;
    plan.sections = {
        section({I, vi, IV, V}, L::Harp, 0, B::Roots, P::Hold, D::Hats),
        section({I, vi, IV, V}, L::Theme, 0, B::Roots, P::Hold, D::Basic),
        section({I, vi, ii, V}, L::Answer, 0, B::Walking, P::Hold, D::Basic, kFill),
        section({IV, V, iii, vi}, L::Theme, 1, B::Walking, P::Offbeat, D::Basic),
        section({IV, V, I, I}, L::Answer, 1, B::Walking, P::Offbeat, D::Basic, kFill | kEndsOnTonic),
        section({vi, IV, I, V}, L::Sustained, 0, B::Roots, P::Hold, D::HalfTime),
        section({I, vi, IV, V}, L::Pluck, 0, B::Walking, P::Offbeat, D::Basic, kFill),
        section({IV, V, IV, V}, L::Sustained, 1, B::Roots, P::Hold, D::Hats, kFill),
    };
    plan.order = {0, 1, 2, 3, 4, 5, 6, 3, 4, 7};
    return plan;
}

}  // namespace music
