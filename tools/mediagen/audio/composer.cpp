#include "composer.h"

#include <algorithm>
#include <array>

#include "harmony.h"
#include "instruments.h"
#include "pattern_parts.h"

namespace music {

namespace {

// Puts an effect on the first channel of `row` that has none, in the order
// given. When every channel has one, the drums' volume gives way: the hit
// then sounds at its sample's own volume, which matters least.
void putFreeEffect(mod::Pattern& pattern, int row, int effect, int param, std::array<int, 4> preference) {
    for (int ch : preference) {
        if (!pattern.rows[static_cast<size_t>(row)][static_cast<size_t>(ch)].hasEffect()) {
            putEffect(pattern, row, ch, effect, param);
            return;
        }
    }
    putEffect(pattern, row, kDrumChannel, effect, param);
}

void putFreeEffect(mod::Pattern& pattern, int row, int effect, int param) {
    putFreeEffect(pattern, row, effect, param, {kChordChannel, kBassChannel, kLeadChannel, kDrumChannel});
}

// Swing: the first eighth of every beat lasts longer than the second. The
// speed changes on the beat and halfway through it, so each beat still
// takes four rows at the song's speed.
void swingPattern(mod::Pattern& pattern, int speed, int swing) {
    for (int row = 0; row < mod::kRows; row += 2) {
        int ticks = row % 4 == 0 ? speed + swing : speed - swing;
        putFreeEffect(pattern, row, mod::kSetSpeed, ticks, {kDrumChannel, kBassChannel, kChordChannel, kLeadChannel});
    }
}

}  // namespace

mod::Module composeSong(const SongPlan& plan) {
    mod::Module module;
    module.title = plan.title;
    module.samples = buildInstruments(plan.instruments);
    module.order = plan.order;

    const Harmony harmony(plan.mode);
    const std::vector<Motif> motifs = makeMotifs(plan);
    module.patterns.resize(plan.sections.size());

    for (size_t s = 0; s < plan.sections.size(); ++s) {
        const Section& section = plan.sections[s];
        // The section that follows this one the first time it is played
        // decides where the bass's last passing note leads.
        auto at = std::find(plan.order.begin(), plan.order.end(), static_cast<int>(s));
        size_t nextSection = 0;
        if (at != plan.order.end() && at + 1 != plan.order.end()) nextSection = static_cast<size_t>(*(at + 1));

        PartContext context{plan, section, harmony, {}, harmony.chord(plan.sections[nextSection].chords[0])};
        for (int bar = 0; bar < kBars; ++bar)
            context.chords[static_cast<size_t>(bar)] = harmony.chord(section.chords[static_cast<size_t>(bar)]);

        mod::Pattern& pattern = module.patterns[s];
        writeDrums(pattern, context);
        writeBass(pattern, context);
        writeChords(pattern, context);
        writeLead(pattern, context, motifs[static_cast<size_t>(section.motif) % motifs.size()]);
        if (plan.swing) swingPattern(pattern, plan.speed, plan.swing);
    }

    // Tempo at the top of the first pattern played, so every pass of the
    // loop starts from the same speed (a swung song sets its speed on every
    // beat already).
    mod::Pattern& first = module.patterns[static_cast<size_t>(plan.order.front())];
    if (!plan.swing) putFreeEffect(first, 0, mod::kSetSpeed, plan.speed);
    putFreeEffect(first, 0, mod::kSetSpeed, plan.bpm);
    // The game plays music forever and the players ignore the restart byte:
    // the last pattern jumps back to the first position itself.
    mod::Pattern& last = module.patterns[static_cast<size_t>(plan.order.back())];
    putFreeEffect(last, mod::kRows - 1, mod::kPositionJump, 0);
    return module;
}

}  // namespace music
