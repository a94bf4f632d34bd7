#include "instruments.h"

#include "voices.h"

namespace music {

std::vector<mod::Sample> buildInstruments(const InstrumentSet& set) {
    std::vector<mod::Sample> samples = {makeLeadVoice(set), makeBassVoice(set), makePadVoice(set, false),
                                        makePadVoice(set, true), makePluckVoice(set)};
    for (mod::Sample& drum : makeDrumKit(set)) samples.push_back(std::move(drum));
    return samples;
}

int periodFor(int instrument, int midiNote) {
    if (isDrum(instrument)) return mod::amigaPeriod(24);
    // The note C-2 plays: C4 for the lead and plucked voice, C3 for the low ones.
    const int base = (instrument == kLead || instrument == kPluck) ? 60 : 48;
    int index = midiNote - base + 12;
    while (index < 0) index += 12;
    while (index > 35) index -= 12;
    return mod::amigaPeriod(index);
}

}  // namespace music
