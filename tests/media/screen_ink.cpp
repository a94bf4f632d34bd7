#include "screen_ink.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/game_context.h"
#include "images/asset_catalogue.h"
#include "images/bitmap_fonts.h"
#include "images/image_encoders.h"

namespace media_tests {

namespace {

std::string where(const InkPixel& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

void writePageFonts(const std::string& dir, int scale) {
    for (const FontEntry& entry : kFonts) {
        const std::string image = entry.image;
        if (image != "MaszynaAEG28Bold.bmp" && image != "MaszynaAEG16Bold.bmp") continue;
        GeneratedFont font = makeFont(entry, scale);
        ASSERT_TRUE(writeFile(dir + image, font.paletteImage ? encodeIndexedBmp(font.indexed) : encodePng(font.rgba)));
        ASSERT_TRUE(writeFile(dir + entry.metrics, font.metrics));
    }
}

void loadPageFonts(int scale) {
    ASSERT_EQ(game.fonts.big.Load(game.mediaDir, "MaszynaAEG28Bold.bmp", 1, 0), 0);
    ASSERT_TRUE(game.fonts.big.LoadMetrics(game.mediaDir, "MaszynaAEG28Bold.txt", 9 * scale, 33 * scale));
    ASSERT_EQ(game.fonts.text.Load(game.mediaDir, "MaszynaAEG16Bold.bmp", 1, 0), 0);
    ASSERT_TRUE(game.fonts.text.LoadMetrics(game.mediaDir, "MaszynaAEG16Bold.txt", 5 * scale, 19 * scale));
}

PixelBox inPixels(const PanelBox& box, int scale) {
    return {static_cast<int>(std::floor(box.x * scale)), static_cast<int>(std::floor(box.y * scale)),
            static_cast<int>(std::ceil((box.x + box.w) * scale)), static_cast<int>(std::ceil((box.y + box.h) * scale))};
}

std::vector<Uint16> screenPixels() {
    SDL_Surface* screen = game.video.screen;
    std::vector<Uint16> pixels;
    pixels.reserve(static_cast<size_t>(screen->w) * static_cast<size_t>(screen->h));
    for (int y = 0; y < screen->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
        for (int x = 0; x < screen->w; ++x) pixels.push_back(*reinterpret_cast<const Uint16*>(row + x * 2));
    }
    return pixels;
}

std::vector<InkPixel> inkBetween(const std::vector<Uint16>& before, const std::vector<Uint16>& after) {
    const int width = game.video.screen->w;
    std::vector<InkPixel> ink;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) ink.push_back({static_cast<int>(i) % width, static_cast<int>(i) / width});
    return ink;
}

std::string inkNearTheEdge(const std::vector<InkPixel>& ink, int margin) {
    const PixelBox inside{margin, margin, game.video.screen->w - margin, game.video.screen->h - margin};
    for (const InkPixel& p : ink)
        if (!inside.contains(p.x, p.y)) return where(p);
    return "";
}

std::string inkInside(const std::vector<InkPixel>& ink, const PixelBox& box) {
    for (const InkPixel& p : ink)
        if (box.contains(p.x, p.y)) return where(p);
    return "";
}

}  // namespace media_tests
