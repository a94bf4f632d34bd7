// "fruit.mod", the first chapter's song: G major, bright and bouncing, a
// chip-like pulse lead over strings, a picked bass and a harp.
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
    plan.mood = "bright, bouncing";
    plan.tonicMidi = 67;
    plan.mode = Mode::Major;
    plan.speed = 6;
    plan.bpm = 132;
    plan.seed = 11;
    plan.motifEnergy = 1;
    auto& in = plan.instruments;
    in.level = 1.00;   // evens out the songs' loudness (scripts/music-report.sh measures it)
    in.lead = LeadVoice::Pulse;
    in.leadPulseWidth = 0.25;
    in.leadBrightness = 6.0;
    in.bass = BassVoice::Picked;
    in.pad = PadVoice::Strings;
    in.pluck = PluckVoice::Harp;
    plan.sections = {
        /* 0 intro     */ section({I, V, vi, IV}, L::Rest, 0, B::Pulse, P::Offbeat, D::Hats, kFill),
        /* 1 verse     */ section({I, V, vi, IV}, L::Theme, 0, B::Pulse, P::Offbeat, D::Basic),
        /* 2 verse'    */ section({I, V, IV, V}, L::Answer, 0, B::Octaves, P::Offbeat, D::Basic, kFill),
        /* 3 chorus    */ section({vi, IV, I, V}, L::Theme, 1, B::Syncopated, P::Pulse, D::Drive, kCrashIn),
        /* 4 chorus'   */ section({vi, IV, V, I}, L::Answer, 1, B::Syncopated, P::Pulse, D::Drive, kFill | kEndsOnTonic),
        /* 5 bridge    */ section({IV, V, iii, vi}, L::Broken, 0, B::Roots, P::Hold, D::HalfTime),
        /* 6 bridge'   */ section({ii, V, iii, vi}, L::Theme, 2, B::Walking, P::Hold, D::HalfTime, kFill),
        /* 7 break     */ section({IV, IV, V, V}, L::Harp, 0, B::Roots, P::Rest, D::Hats, kFill),
        /* 8 verse 2   */ section({I, V, vi, IV}, L::Pluck, 0, B::Walking, P::Offbeat, D::Shuffle),
        /* 9 chorus 2  */ section({vi, IV, I, V}, L::Theme, 1, B::Octaves, P::Pulse, D::Drive, kCrashIn),
        /* 10 turn     */ section({IV, IV, V, V}, L::Sustained, 1, B::Pulse, P::Hold, D::Basic, kFill),
    };
    // Sections that come back with their accompaniment played anew.
    const std::vector<Section> first = plan.sections;
    plan.sections.push_back(/* 11 */ again(first[1], D::Drive, B::Octaves, P::Offbeat));
    plan.sections.push_back(/* 12 */ again(first[2], D::Drive, B::Syncopated, P::Offbeat, kFill));
    plan.sections.push_back(/* 13 */ again(first[2], D::Shuffle, B::Walking, P::Pulse, kFill));
    plan.sections.push_back(/* 14 */ again(first[3], D::Basic, B::Pulse, P::Hold, kCrashIn));
    plan.sections.push_back(/* 15 */ again(first[5], D::Drive, B::Octaves, P::Pulse));
    // intro, verse, chorus, verse anew, bridge, break, verse, two choruses, bridge anew, turn back.
    plan.order = {0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 13, 9, 4, 14, 4, 15, 10};
    return plan;
}

}  // namespace music
