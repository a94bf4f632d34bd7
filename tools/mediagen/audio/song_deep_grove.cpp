// "fruits6.mod", the last chapter's song: C phrygian, tense and brooding, a
// thin nasal pulse lead over dark strings, an overdriven bass and a bell;
// half-time and broken beats that hold back the pace.
#include "song_plan.h"

namespace music {

SongPlan deepGrovePlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    // The phrygian's flat second lives in the major II chord.
    const ChordDegree i{0}, II{1}, III{2}, iv{3}, V{4, Quality::Major}, VI{5}, vii{6};
    SongPlan plan;
    plan.fileName = "fruits6.mod";
    plan.title = "grovetide deep grove";
    plan.mood = "tense, brooding";
    plan.tonicMidi = 60;
    plan.leadRegister = 5;
    plan.mode = Mode::Phrygian;
    plan.speed = 6;
    plan.bpm = 124;
    plan.seed = 97;
    plan.motifEnergy = 1;
    auto& in = plan.instruments;
    in.level = 1.06;   // evens out the songs' loudness (scripts/music-report.sh measures it)
    in.lead = LeadVoice::Pulse;
    in.leadPulseWidth = 0.1;
    in.leadBrightness = 7.0;
    in.leadVolume = 50;
    in.bass = BassVoice::Growl;
    in.pad = PadVoice::Dusk;
    in.pluck = PluckVoice::Bell;
    in.drums = {40, 80, 0.22, 2.6, 150, 600, 0.09, 0.8, 3200, 0.02, 0.11};
    plan.sections = {
        /* 0 intro    */ section({i, i, II, i}, L::Harp, 0, B::Octaves, P::Hold, D::Rest),
        /* 1 verse    */ section({i, II, i, vii}, L::Theme, 0, B::Octaves, P::Hold, D::HalfTime),
        /* 2 verse'   */ section({i, II, VI, V}, L::Answer, 0, B::Octaves, P::Offbeat, D::HalfTime, kFill),
        /* 3 chorus   */ section({VI, vii, i, i}, L::Theme, 1, B::Syncopated, P::Pulse, D::Break, kCrashIn),
        /* 4 chorus'  */ section({VI, II, V, i}, L::Answer, 1, B::Syncopated, P::Pulse, D::Break, kFill | kEndsOnTonic),
        /* 5 bridge   */ section({iv, III, II, i}, L::Broken, 0, B::Roots, P::Hold, D::Drive),
        /* 6 bridge'  */ section({iv, III, VI, V}, L::Theme, 2, B::Walking, P::Offbeat, D::Drive, kFill),
        /* 7 break    */ section({i, II, i, II}, L::Pluck, 0, B::Roots, P::Rest, D::Rest),
        /* 8 return   */ section({i, II, i, vii}, L::Sustained, 0, B::Syncopated, P::Hold, D::HalfTime, kFill),
        /* 9 turn     */ section({iv, iv, V, V}, L::Sustained, 1, B::Octaves, P::Hold, D::Break, kFill),
    };
    // Sections that come back with their accompaniment played anew.
    const std::vector<Section> first = plan.sections;
    plan.sections.push_back(/* 10 */ again(first[2], D::Break, B::Syncopated, P::Hold, kFill));
    plan.sections.push_back(/* 11 */ again(first[3], D::HalfTime, B::Octaves, P::Offbeat, kCrashIn));
    plan.sections.push_back(/* 12 */ again(first[1], D::Drive, B::Syncopated, P::Pulse));
    plan.sections.push_back(/* 13 */ again(first[2], D::Drive, B::Octaves, P::Pulse, kFill));
    plan.sections.push_back(/* 14 */ again(first[5], D::Break, B::Walking, P::Offbeat));
    plan.sections.push_back(/* 15 */ again(first[4], D::HalfTime, B::Octaves, P::Offbeat, kFill | kEndsOnTonic));
    // intro, verse, chorus, bridge, break, return; verse and chorus anew twice over, bridge anew, turn back.
    plan.order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 12, 13, 3, 4, 14, 9};
    return plan;
}

}  // namespace music
