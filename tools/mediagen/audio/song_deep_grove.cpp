// "fruits6.mod": C minor with the major dominant, tense and insistent.
#include "song_plan.h"

namespace music {

SongPlan deepGrovePlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree i{0}, III{2}, iv{3}, V{4, Quality::Major}, VI{5}, VII{6};
    SongPlan plan;
    plan.fileName = "fruits6.mod";
    plan.title = "grovetide deep grove";
    plan.tonicMidi = 60;
    plan.leadRegister = 5;
    plan.mode = Mode::Minor;
    plan.speed = 6;
    plan.bpm = 128;
    plan.seed = 97;
    plan.motifEnergy = 1;
    plan.tone.leadPulseWidth = 0.1;
    plan.tone.leadBrightness = 7.0;
    plan.tone.leadVolume = 54;
    plan.tone.padBrightness = 2.0;
    plan.tone.bassBrightness = 8.0;
    plan.sections = {
        section({i, i, VI, V}, L::Rest, 0, B::Octaves, P::Hold, D::HalfTime),
        section({i, VI, iv, V}, L::Theme, 0, B::Octaves, P::Offbeat, D::Drive),
        section({i, VII, VI, V}, L::Answer, 0, B::Octaves, P::Offbeat, D::Drive, kFill),
        section({VI, III, iv, V}, L::Theme, 1, B::Syncopated, P::Pulse, D::Drive, kCrashIn),
        section({iv, i, V, i}, L::Answer, 1, B::Syncopated, P::Pulse, D::Basic, kFill | kEndsOnTonic),
        section({VI, VII, III, III}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        section({i, VI, iv, V}, L::Pluck, 0, B::Walking, P::Offbeat, D::Shuffle, kFill),
        section({iv, iv, V, V}, L::Sustained, 1, B::Octaves, P::Hold, D::Drive, kFill),
    };
    plan.order = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 7};
    return plan;
}

}  // namespace music
