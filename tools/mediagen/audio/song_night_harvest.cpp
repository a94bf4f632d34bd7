// "fruits2.mod", the second chapter's song: E minor, dark and hurried, a
// woody clarinet over a choir, a buzzing saw bass and a thumb piano; the
// drums drive straight sixteenths.
#include "song_plan.h"

namespace music {

SongPlan nightHarvestPlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree i{0}, III{2}, iv{3}, V{4, Quality::Major}, v{4}, VI{5}, VII{6};
    SongPlan plan;
    plan.fileName = "fruits2.mod";
    plan.title = "grovetide night harvest";
    plan.mood = "dark, hurried";
    plan.tonicMidi = 64;
    plan.mode = Mode::Minor;
    plan.speed = 6;
    plan.bpm = 140;
    plan.seed = 29;
    plan.motifEnergy = 1;
    auto& in = plan.instruments;
    in.level = 0.72;   // evens out the songs' loudness (scripts/music-report.sh measures it)
    in.lead = LeadVoice::Clarinet;
    in.leadBrightness = 4.0;
    in.leadVolume = 54;
    in.bass = BassVoice::Saw;
    in.bassBrightness = 7.0;
    in.pad = PadVoice::Choir;
    in.padBrightness = 2.5;
    in.pluck = PluckVoice::Kalimba;
    in.drums = {44, 95, 0.16, 2.2, 160, 700, 0.07, 0.7, 3600, 0.018, 0.07};
    plan.sections = {
        /* 0 intro    */ section({i, VI, III, VII}, L::Rest, 0, B::Octaves, P::Hold, D::Hats, kFill),
        /* 1 verse    */ section({i, VI, III, VII}, L::Theme, 0, B::Octaves, P::Offbeat, D::Drive),
        /* 2 verse'   */ section({i, VI, iv, V}, L::Answer, 0, B::Octaves, P::Offbeat, D::Drive, kFill),
        /* 3 chorus   */ section({VI, VII, i, i}, L::Theme, 1, B::Syncopated, P::Pulse, D::Drive, kCrashIn),
        /* 4 chorus'  */ section({VI, VII, V, i}, L::Answer, 1, B::Syncopated, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        /* 5 bridge   */ section({iv, i, iv, V}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        /* 6 bridge'  */ section({iv, v, VI, V}, L::Theme, 2, B::Pulse, P::Hold, D::HalfTime, kFill),
        /* 7 break    */ section({i, i, VI, VI}, L::Harp, 0, B::Octaves, P::Rest, D::Rest),
        /* 8 build    */ section({i, VI, III, VII}, L::Pluck, 0, B::Pulse, P::Offbeat, D::Hats, kFill),
        /* 9 chorus 2 */ section({VI, VII, i, i}, L::Sustained, 1, B::Octaves, P::Pulse, D::Drive, kCrashIn),
        /* 10 turn    */ section({VI, VII, iv, V}, L::Sustained, 2, B::Pulse, P::Hold, D::Basic, kFill),
    };
    // Sections that come back with their accompaniment played anew.
    const std::vector<Section> first = plan.sections;
    plan.sections.push_back(/* 11 */ again(first[1], D::Break, B::Syncopated, P::Pulse));
    plan.sections.push_back(/* 12 */ again(first[2], D::Break, B::Syncopated, P::Pulse, kFill));
    plan.sections.push_back(/* 13 */ again(first[3], D::Basic, B::Octaves, P::Hold, kCrashIn));
    plan.sections.push_back(/* 14 */ again(first[5], D::Drive, B::Pulse, P::Offbeat));
    plan.sections.push_back(/* 15 */ again(first[6], D::Drive, B::Octaves, P::Offbeat, kFill));
    // intro, verse, chorus, bridge, verse anew, chorus, break, build, choruses, bridge anew, turn back.
    plan.order = {0, 1, 2, 3, 4, 5, 6, 11, 12, 3, 4, 7, 8, 9, 13, 4, 14, 15, 2, 10};
    return plan;
}

}  // namespace music
