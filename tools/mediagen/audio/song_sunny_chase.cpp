// "fruits5.mod", the fourth chapter's song: A mixolydian, bold and racing,
// the quickest: a brass lead over organ chords, a square bass and a
// strummed guitar, a kick on every beat.
#include "song_plan.h"

namespace music {

SongPlan sunnyChasePlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree I{0}, ii{1}, IV{3}, v{4}, vi{5}, VII{6};
    SongPlan plan;
    plan.fileName = "fruits5.mod";
    plan.title = "grovetide sunny chase";
    plan.mood = "bold, racing";
    plan.tonicMidi = 69;
    plan.leadRegister = -3;
    plan.mode = Mode::Mixolydian;
    plan.speed = 6;
    plan.bpm = 150;
    plan.seed = 71;
    plan.motifEnergy = 1;
    auto& in = plan.instruments;
    in.level = 0.76;   // evens out the songs' loudness (scripts/music-report.sh measures it)
    in.lead = LeadVoice::Brass;
    in.leadBrightness = 5.0;
    in.leadVolume = 52;
    in.bass = BassVoice::Square;
    in.bassBrightness = 6.0;
    in.pad = PadVoice::Organ;
    in.pluck = PluckVoice::Guitar;
    in.drums = {52, 130, 0.12, 2.0, 200, 1100, 0.06, 0.55, 4800, 0.013, 0.06};
    plan.sections = {
        /* 0 intro    */ section({I, VII, IV, I}, L::Rest, 0, B::Pulse, P::Pulse, D::FourFloor, kFill),
        /* 1 verse    */ section({I, VII, IV, I}, L::Theme, 0, B::Pulse, P::Offbeat, D::FourFloor),
        /* 2 verse'   */ section({I, VII, IV, v}, L::Answer, 0, B::Octaves, P::Offbeat, D::FourFloor, kFill),
        /* 3 chorus   */ section({IV, I, VII, I}, L::Theme, 1, B::Octaves, P::Pulse, D::Drive, kCrashIn),
        /* 4 chorus'  */ section({IV, VII, v, I}, L::Answer, 1, B::Octaves, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        /* 5 bridge   */ section({ii, v, vi, IV}, L::Broken, 0, B::Walking, P::Hold, D::HalfTime),
        /* 6 bridge'  */ section({ii, v, VII, VII}, L::Theme, 2, B::Walking, P::Hold, D::HalfTime, kFill),
        /* 7 break    */ section({I, I, VII, VII}, L::Pluck, 0, B::Roots, P::Rest, D::Hats),
        /* 8 build    */ section({IV, IV, VII, VII}, L::Harp, 0, B::Pulse, P::Offbeat, D::Basic, kFill),
        /* 9 chorus 2 */ section({IV, I, VII, I}, L::Sustained, 1, B::Syncopated, P::Pulse, D::FourFloor, kCrashIn),
        /* 10 turn    */ section({IV, IV, v, v}, L::Sustained, 2, B::Pulse, P::Hold, D::Drive, kFill),
    };
    // Sections that come back with their accompaniment played anew.
    const std::vector<Section> first = plan.sections;
    plan.sections.push_back(/* 11 */ again(first[1], D::Drive, B::Octaves, P::Offbeat));
    plan.sections.push_back(/* 12 */ again(first[2], D::Drive, B::Walking, P::Offbeat, kFill));
    plan.sections.push_back(/* 13 */ again(first[3], D::FourFloor, B::Syncopated, P::Offbeat, kCrashIn));
    plan.sections.push_back(/* 14 */ again(first[1], D::Break, B::Pulse, P::Pulse));
    plan.sections.push_back(/* 15 */ again(first[2], D::Break, B::Octaves, P::Pulse, kFill));
    // intro, verse, chorus, verse anew, chorus, bridge, break, build, choruses, verse anew, turn back.
    plan.order = {0, 1, 2, 3, 4, 11, 12, 3, 4, 5, 6, 7, 8, 9, 4, 13, 4, 14, 15, 10};
    return plan;
}

}  // namespace music
