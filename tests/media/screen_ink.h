#pragma once
// Pages drawn over their pictures with the generated fonts, what a page writes
// found by comparing the screen before and after it is drawn, and the places
// that writing must keep out of.
#include <SDL.h>

#include <string>
#include <vector>

#include "images/screen_pictures.h"

namespace media_tests {

// The two fonts the menus and pages write in, generated for the scale, as
// loose files in dir (which the game reads when it has no archive), and
// loaded from the media folder in use.
void writePageFonts(const std::string& dir, int scale);
void loadPageFonts(int scale);

struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
    bool contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// A box in the game's 1x coordinates, in pixels at that scale, rounded outwards.
PixelBox inPixels(const PanelBox& box, int scale);

// Every pixel of the 16-bit screen, row by row.
std::vector<Uint16> screenPixels();

struct InkPixel {
    int x, y;
};
// The pixels that differ between two copies of the screen.
std::vector<InkPixel> inkBetween(const std::vector<Uint16>& before, const std::vector<Uint16>& after);

// The first pixel of the ink that breaks the rule, as "(x, y)", or "" when
// none does: ink within margin pixels of the screen's edge, ink inside a box.
std::string inkNearTheEdge(const std::vector<InkPixel>& ink, int margin);
std::string inkInside(const std::vector<InkPixel>& ink, const PixelBox& box);

}  // namespace media_tests
