#pragma once
// The full-screen pictures, the status panel and the statistics overlays,
// drawn for one screen layout at the target resolution.
#include <string>
#include <vector>

#include "images/image_types.h"

struct ScreenLayout {
    int scale = 1;
    int width = 320, height = 240;  // pixels
    // The three layouts the game knows.
    bool classic() const { return width == 320 * scale && height == 240 * scale; }
    bool wide() const { return width == 480 && height == 272; }
    double unitsWide() const { return double(width) / scale; }
    double unitsHigh() const { return double(height) / scale; }
};

// name is one of the screen pictures of the asset catalogue.
Image screenPicture(const std::string& name, const ScreenLayout& layout);
// "level_stats2.png" (bottom strip) and "level_stats3.png" (figure board).
Image statisticsOverlay(const std::string& name, const ScreenLayout& layout);

// A box of the status panel, in the game's 1x screen coordinates.
struct PanelBox {
    double x, y, w, h;
};
// The plaques the game writes the score and the lives on, in that order:
// each frames its heading and figure with room to spare.
std::vector<PanelBox> hudPlaques(const ScreenLayout& layout);
// Where the "Grovetide" logo lies on the title and loading pictures, its
// leaves, outline and shadow included: a band no menu or page writes in.
PanelBox titleLogoArea(const ScreenLayout& layout);
// The statistics' figure board ("level_stats3.png", which the game draws at
// its x and y), and the part of it inside its frame, where the figures go.
PanelBox statisticsBoard();
PanelBox statisticsBoardInside();
