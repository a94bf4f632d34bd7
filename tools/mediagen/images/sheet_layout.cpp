// Sheets lay their frames out in one row, left to right; the game finds
// frame n at column n because the row holds them all.
#include "images/sprite_sheets.h"

Image framesInRow(const std::vector<Image>& frames) {
    if (frames.empty()) return {};
    Image sheet(frames[0].width * int(frames.size()), frames[0].height);
    for (size_t i = 0; i < frames.size(); ++i) composite(sheet, frames[i], int(i) * frames[0].width, 0);
    return sheet;
}
