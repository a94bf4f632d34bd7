// "fruits3.mod", the title theme: F lydian, unhurried and lilting, a flute
// over glassy chords and a music box, brushed drums. It invites rather than pushes.
#include "song_plan.h"

namespace music {

SongPlan titleThemePlan() {
    using L = LeadStyle;
    using B = BassStyle;
    using P = PadStyle;
    using D = DrumStyle;
    // The lydian's raised fourth lives in the major II chord.
    const ChordDegree I{0}, II{1}, iii{2}, V{4}, vi{5}, vii{6};
    SongPlan plan;
    plan.fileName = "fruits3.mod";
    plan.title = "grovetide title";
    plan.mood = "dreamy, inviting";
    plan.tonicMidi = 65;
    plan.mode = Mode::Lydian;
    plan.speed = 6;
    plan.bpm = 112;
    plan.swing = 1;
    plan.seed = 3;
    plan.motifEnergy = 0;
    auto& in = plan.instruments;
    in.level = 0.79;   // evens out the songs' loudness (scripts/music-report.sh measures it)
    in.lead = LeadVoice::Flute;
    in.leadVolume = 58;
    in.bass = BassVoice::Round;
    in.pad = PadVoice::Glass;
    in.pluck = PluckVoice::MusicBox;
    in.drums = {50, 70, 0.10, 1.2, 220, 2500, 0.11, 0.25, 6000, 0.010, 0.12};
    plan.sections = {
        /* 0 intro    */ section({I, II, I, II}, L::Harp, 0, B::Roots, P::Hold, D::Rest),
        /* 1 verse    */ section({I, II, vi, V}, L::Theme, 0, B::Roots, P::Hold, D::Brush),
        /* 2 verse'   */ section({I, II, iii, V}, L::Answer, 0, B::Walking, P::Hold, D::Brush, kFill),
        /* 3 chorus   */ section({vi, iii, II, V}, L::Theme, 1, B::Walking, P::Offbeat, D::Brush, kCrashIn),
        /* 4 chorus'  */ section({vi, II, V, I}, L::Answer, 1, B::Walking, P::Offbeat, D::Basic, kFill | kEndsOnTonic),
        /* 5 bridge   */ section({iii, vi, II, V}, L::Pluck, 2, B::Roots, P::Hold, D::HalfTime),
        /* 6 bridge'  */ section({iii, vi, vii, V}, L::Theme, 2, B::Roots, P::Hold, D::HalfTime, kFill),
        /* 7 break    */ section({II, II, I, I}, L::Harp, 0, B::Roots, P::Rest, D::Rest),
        /* 8 verse 2  */ section({I, II, vi, V}, L::Pluck, 0, B::Walking, P::Offbeat, D::Brush),
        /* 9 chorus 2 */ section({vi, iii, II, V}, L::Sustained, 1, B::Octaves, P::Pulse, D::Basic, kCrashIn),
        /* 10 turn    */ section({I, II, V, V}, L::Sustained, 0, B::Roots, P::Hold, D::Brush, kFill),
    };
    // Sections that come back with their accompaniment played anew.
    const std::vector<Section> first = plan.sections;
    plan.sections.push_back(/* 11 */ again(first[1], D::Basic, B::Walking, P::Offbeat));
    plan.sections.push_back(/* 12 */ again(first[2], D::HalfTime, B::Walking, P::Offbeat, kFill));
    plan.sections.push_back(/* 13 */ again(first[3], D::Basic, B::Octaves, P::Pulse, kCrashIn));
    plan.sections.push_back(/* 14 */ again(first[4], D::Basic, B::Octaves, P::Pulse, kFill | kEndsOnTonic));
    plan.sections.push_back(/* 15 */ again(first[0], D::Brush, B::Walking, P::Offbeat, kFill));
    // intro, verse, chorus, bridge, break; intro, verse and chorus anew; the tune on the music box, chorus, turn back.
    plan.order = {0, 1, 2, 3, 4, 5, 6, 7, 15, 11, 12, 13, 14, 8, 9, 4, 10};
    return plan;
}

}  // namespace music
