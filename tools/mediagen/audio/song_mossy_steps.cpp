// "fruits4.mod": D dorian, a syncopated, slightly mysterious shuffle.
#include "song_plan.h"

namespace music {

SongPlan mossyStepsPlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree i{0}, III{2}, IV{3}, v{4}, VII{6};
    SongPlan plan;
    plan.fileName = "fruits4.mod";
    plan.title = "grovetide mossy steps";
    plan.tonicMidi = 62;
    plan.mode = Mode::Dorian;
    plan.speed = 6;
    plan.bpm = 124;
    plan.seed = 47;
    plan.motifEnergy = 1;
    plan.tone.leadPulseWidth = 0.15;
    plan.tone.leadBrightness = 8.0;
    plan.tone.leadVolume = 54;
    plan.tone.padBrightness = 3.5;
    plan.tone.bassBrightness = 4.0;
    plan.sections = {
        section({i, IV, i, IV}, L::Harp, 0, B::Syncopated, P::Offbeat, D::Shuffle),
        section({i, IV, i, IV}, L::Theme, 0, B::Syncopated, P::Offbeat, D::Shuffle),
        section({i, IV, VII, IV}, L::Answer, 0, B::Syncopated, P::Offbeat, D::Shuffle, kFill),
        section({III, IV, v, i}, L::Theme, 1, B::Walking, P::Pulse, D::Drive, kCrashIn),
        section({III, IV, VII, i}, L::Answer, 1, B::Walking, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        section({VII, IV, i, i}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        section({i, IV, i, IV}, L::Pluck, 0, B::Octaves, P::Offbeat, D::Basic, kFill),
        section({IV, VII, IV, VII}, L::Sustained, 1, B::Syncopated, P::Hold, D::Shuffle, kFill),
    };
    plan.order = {0, 1, 2, 3, 4, 5, 1, 6, 3, 4, 7};
    return plan;
}

}  // namespace music
