// "fruit.mod", first level theme: G major, bright and moving, pumping bass.
#include "song_plan.h"

namespace music {

SongPlan orchardRunPlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree I{0}, ii{1}, iii{2}, IV{3}, V{4}, vi{5};
    SongPlan plan;
    plan.fileName = "fruit.mod";
    plan.title = "grovetide orchard run";
    plan.tonicMidi = 67;
    plan.mode = Mode::Major;
    plan.speed = 6;
    plan.bpm = 132;
    plan.seed = 11;
    plan.motifEnergy = 1;
    plan.tone.leadPulseWidth = 0.25;
    plan.tone.leadBrightness = 6.0;
    plan.sections = {
        section({I, V, vi, IV}, L::Rest, 0, B::Pulse, P::Offbeat, D::Hats, kFill),
        section({I, V, vi, IV}, L::Theme, 0, B::Pulse, P::Offbeat, D::Basic),
        section({I, V, IV, V}, L::Answer, 0, B::Octaves, P::Offbeat, D::Basic, kFill),
        section({vi, IV, I, V}, L::Theme, 1, B::Syncopated, P::Pulse, D::Drive, kCrashIn),
        section({vi, IV, V, I}, L::Answer, 1, B::Syncopated, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        section({IV, V, iii, vi}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        section({ii, V, I, vi}, L::Pluck, 0, B::Walking, P::Offbeat, D::Shuffle, kFill),
        section({IV, IV, V, V}, L::Sustained, 1, B::Pulse, P::Hold, D::Basic, kFill),
    };
    plan.order = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 7};
    return plan;
}

}  // namespace music
