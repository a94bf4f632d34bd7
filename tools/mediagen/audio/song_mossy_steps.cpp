// "fruits4.mod", the third chapter's song: D dorian, sly and swinging, a
// drawbar organ over a musette, an upright bass and a marimba; every beat
// is swung to a triplet shuffle.
#include "song_plan.h"

namespace music {

SongPlan mossyStepsPlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    const ChordDegree i{0}, ii{1}, III{2}, IV{3}, v{4}, VII{6};
    SongPlan plan;
    plan.fileName = "fruits4.mod";
    plan.title = "grovetide mossy steps";
    plan.mood = "sly, swinging";
    plan.tonicMidi = 62;
    plan.mode = Mode::Dorian;
    plan.speed = 6;
    plan.bpm = 116;
    plan.swing = 2;   // eight ticks and four: a triplet shuffle
    plan.seed = 47;
    plan.motifEnergy = 1;
    auto& in = plan.instruments;
    in.level = 1.07;   // evens out the songs' loudness (scripts/music-report.sh measures it)
    in.lead = LeadVoice::Organ;
    in.leadVolume = 50;
    in.bass = BassVoice::Upright;
    in.pad = PadVoice::Musette;
    in.padBrightness = 3.5;
    in.pluck = PluckVoice::Marimba;
    in.drums = {55, 90, 0.09, 1.5, 200, 1400, 0.05, 0.5, 5000, 0.012, 0.10};
    plan.sections = {
        /* 0 intro    */ section({i, IV, i, IV}, L::Harp, 0, B::Walking, P::Rest, D::Hats),
        /* 1 verse    */ section({i, IV, i, IV}, L::Theme, 0, B::Walking, P::Offbeat, D::Shuffle),
        /* 2 verse'   */ section({i, IV, VII, IV}, L::Answer, 0, B::Walking, P::Offbeat, D::Shuffle, kFill),
        /* 3 chorus   */ section({III, IV, v, i}, L::Theme, 1, B::Syncopated, P::Pulse, D::Break, kCrashIn),
        /* 4 chorus'  */ section({III, IV, VII, i}, L::Answer, 1, B::Syncopated, P::Pulse, D::Break, kFill | kEndsOnTonic),
        /* 5 bridge   */ section({VII, IV, ii, v}, L::Pluck, 2, B::Roots, P::Hold, D::HalfTime),
        /* 6 bridge'  */ section({VII, IV, ii, i}, L::Theme, 2, B::Walking, P::Hold, D::HalfTime, kFill),
        /* 7 break    */ section({i, i, IV, IV}, L::Harp, 0, B::Roots, P::Offbeat, D::Rest),
        /* 8 solo     */ section({i, IV, i, IV}, L::Broken, 0, B::Walking, P::Offbeat, D::Shuffle, kFill),
        /* 9 turn     */ section({IV, VII, IV, VII}, L::Sustained, 1, B::Syncopated, P::Hold, D::Shuffle, kFill),
    };
    // Sections that come back with their accompaniment played anew.
    const std::vector<Section> first = plan.sections;
    plan.sections.push_back(/* 10 */ again(first[1], D::Break, B::Walking, P::Pulse));
    plan.sections.push_back(/* 11 */ again(first[2], D::Break, B::Syncopated, P::Pulse, kFill));
    plan.sections.push_back(/* 12 */ again(first[4], D::Shuffle, B::Walking, P::Offbeat, kFill | kEndsOnTonic));
    plan.sections.push_back(/* 13 */ again(first[1], D::HalfTime, B::Roots, P::Hold));
    plan.sections.push_back(/* 14 */ again(first[3], D::Shuffle, B::Octaves, P::Offbeat, kCrashIn));
    plan.sections.push_back(/* 15 */ again(first[3], D::Drive, B::Syncopated, P::Hold, kCrashIn));
    // intro, verse, chorus, bridge, break, solo; verse and chorus anew, a quiet verse, chorus, turn back.
    plan.order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 12, 13, 14, 4, 9};
    return plan;
}

}  // namespace music
