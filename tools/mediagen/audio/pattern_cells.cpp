/*
 * Places notes and effects into pattern cells for the part writers. Rows outside 0..63 are
 * dropped, so a part may run past the pattern's end. putNote turns a MIDI pitch into the cell's
 * period through periodFor for that instrument.
 */
#include "instruments.h"
#include "pattern_parts.h"

namespace music {

void putNote(mod::Pattern& pattern, int row, int channel, int instrument, int midi, int effect, int param) {
    if (row < 0 || row >= mod::kRows) return;
    mod::Cell& cell = pattern.rows[static_cast<size_t>(row)][static_cast<size_t>(channel)];
    cell.sample = instrument;
    cell.period = periodFor(instrument, midi);
    cell.effect = effect;
    cell.param = param;
}

void putEffect(mod::Pattern& pattern, int row, int channel, int effect, int param) {
    if (row < 0 || row >= mod::kRows) return;
    mod::Cell& cell = pattern.rows[static_cast<size_t>(row)][static_cast<size_t>(channel)];
    cell.effect = effect;
    cell.param = param;
}

}  // namespace music
