// The desktop icon: the hero facing the player on a round patch of grove
// under a blue sky, with a fruit at his feet. Drawn from the same pixel-art sheets as the game,
// enlarged by whole pixels so it stays crisp in a menu.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "images/image_encoders.h"
#include "images/sprite_sheets.h"
#include "media_options.h"

namespace {

constexpr int kIconSize = 64;
constexpr int kEnlarge = 3;        // 16-pixel frames become 48 pixels
constexpr int kFacingFrame = 8;    // first frame of the walk towards the viewer
constexpr int kFruitFrame = 3;

// A soft-edged disk: full inside the radius, fading over one pixel.
float coverage(float distance, float radius) { return std::clamp(radius + 0.5f - distance, 0.0f, 1.0f); }

Image groveDisk() {
    Image icon(kIconSize, kIconSize);
    const float centre = (kIconSize - 1) / 2.0f, outer = kIconSize / 2.0f - 1, inner = outer - 3;
    // Sky above the horizon, grass below, so the hero's green cap stands out
    // against blue.
    const Rgba rim(30, 58, 44), skyHigh(126, 200, 244), skyLow(200, 234, 250), grassHigh(120, 196, 80),
        grassLow(54, 132, 58);
    constexpr int kHorizon = 46;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const float d = std::hypot(x - centre, y - centre);
            Rgba fill = y < kHorizon ? mix(skyHigh, skyLow, y / float(kHorizon))
                                     : mix(grassHigh, grassLow, (y - kHorizon) / float(kIconSize - kHorizon));
            Rgba pixel = mix(rim, fill, coverage(d, inner));
            pixel.a = uint8_t(255 * coverage(d, outer));
            icon.at(x, y) = pixel;
        }
    }
    // The hero's shadow on the grass.
    for (int y = 46; y < 58; ++y)
        for (int x = 14; x < 50; ++x) {
            const float dx = (x - 31.5f) / 14.0f, dy = (y - 52.0f) / 3.5f;
            if (dx * dx + dy * dy <= 1.0f) blendOver(icon.at(x, y), Rgba(20, 60, 24, 110));
        }
    return icon;
}

}  // namespace

bool writeIcon(const MediaOptions& options) {
    Image icon = groveDisk();
    const Image hero = enlarge(crop(playerSheet(), 16 * kFacingFrame, 0, 16, 16), kEnlarge);
    composite(icon, hero, (kIconSize - hero.width) / 2 - 4, 6);
    const Image fruit = enlarge(crop(fruitSheet(), 16 * kFruitFrame, 0, 16, 16), 2);
    composite(icon, fruit, kIconSize - fruit.width - 4, kIconSize - fruit.height - 6);
    return writeFile(options.iconFile, encodePng(icon));
}
