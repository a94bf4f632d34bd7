#pragma once
// The samples of a song's instrument set, each ready for the module: the
// pitched voices in the timbres the set names, and its drum kit.
#include <vector>

#include "instruments.h"
#include "mod_format.h"

namespace music {

mod::Sample makeLeadVoice(const InstrumentSet& set);
mod::Sample makeBassVoice(const InstrumentSet& set);
// A whole triad, major or minor, in one looped sample.
mod::Sample makePadVoice(const InstrumentSet& set, bool minor);
mod::Sample makePluckVoice(const InstrumentSet& set);
// The kit in sample order: kick, snare, ghost snare, hat, soft hat, open hat.
std::vector<mod::Sample> makeDrumKit(const InstrumentSet& set);

}  // namespace music
