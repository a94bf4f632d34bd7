// The status panel's plaques and the score and lives the game writes on
// them: every heading and figure lies inside its plaque with room to spare,
// at every scale and on every screen layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_context.h"
#include "game/play_screen.h"
#include "images/asset_catalogue.h"
#include "images/bitmap_fonts.h"
#include "images/image_encoders.h"
#include "images/screen_pictures.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

Uint16 pixel16(SDL_Surface* surface, int x, int y) {
    return *reinterpret_cast<Uint16*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 2);
}

// Writes the panel picture and the fonts the HUD is written in as loose
// files, which the game reads when it has no archive.
void writePanelMedia(const std::string& dir, const ScreenLayout& layout) {
    ASSERT_TRUE(writeFile(dir + "back_x1.jpg", encodeJpeg(screenPicture("back_x1.jpg", layout), 92)));
    for (const FontEntry& entry : kFonts) {
        const std::string image = entry.image;
        if (image != "BahamasHeavy22.png" && image != "MaszynaAEG16Bold.bmp") continue;
        GeneratedFont font = makeFont(entry, layout.scale);
        ASSERT_TRUE(writeFile(dir + image, font.paletteImage ? encodeIndexedBmp(font.indexed) : encodePng(font.rgba)));
        ASSERT_TRUE(writeFile(dir + entry.metrics, font.metrics));
    }
}

}  // namespace

TEST(HudPanel, ScoreAndLivesSitInsideTheirPlaques) {
    struct Case { int scale, width, height; };
    // 320 x 240 times the scale, the wide handheld, and the panel under the maze.
    const Case cases[] = {{1, 320, 240}, {2, 640, 480}, {3, 960, 720}, {1, 480, 272}, {1, 640, 480}, {2, 1024, 768}};
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        const ScreenLayout layout{c.scale, c.width, c.height};
        TempDir media;
        writePanelMedia(media.dir(), layout);
        startHeadless(c.width, c.height, c.scale);
        useMediaDir(media.dir());
        ASSERT_TRUE(game.fonts.hud.Load(game.mediaDir, "BahamasHeavy22.png", 1, 1) == 0);
        ASSERT_TRUE(game.fonts.hud.LoadMetrics(game.mediaDir, "BahamasHeavy22.txt", 6 * c.scale, 0));
        ASSERT_TRUE(game.fonts.text.Load(game.mediaDir, "MaszynaAEG16Bold.bmp", 1, 0) == 0);
        ASSERT_TRUE(game.fonts.text.LoadMetrics(game.mediaDir, "MaszynaAEG16Bold.txt", 5 * c.scale, 19 * c.scale));
        game.sprites.hudPanel.Load(game.mediaDir, "back_x1.jpg", 0, 0);
        // The widest figures the panel makes room for: six digits of score, two of lives.
        game.play.score = 888888;
        game.play.lives = 88;

        // The ink of the texts alone, on a colour none of them uses.
        SDL_Surface* screen = game.video.screen;
        const Uint32 blank = SDL_MapRGB(screen->format, 255, 0, 255);
        SDL_FillRect(screen, nullptr, blank);
        drawHud();
        ASSERT_EQ(screen->format->BytesPerPixel, 2);

        const std::vector<PanelBox> plaques = hudPlaques(layout);
        ASSERT_EQ(plaques.size(), 2u);
        std::vector<InkBox> inkIn(plaques.size());
        const int s = c.scale, margin = 2 * s;
        int stray = 0;
        for (int y = 0; y < screen->h; ++y) {
            for (int x = 0; x < screen->w; ++x) {
                if (pixel16(screen, x, y) == blank) continue;
                // The "X" of the top-right corner has a button of its own.
                if (x >= screen->w - 20 * s && y < 20 * s) continue;
                bool inside = false;
                for (size_t i = 0; i < plaques.size(); ++i) {
                    const PanelBox& p = plaques[i];
                    if (x >= (p.x * s) + margin && x < (p.x + p.w) * s - margin && y >= p.y * s + margin &&
                        y < (p.y + p.h) * s - margin) {
                        inkIn[i].add(x, y);
                        inside = true;
                    }
                }
                if (!inside && stray++ < 5) ADD_FAILURE() << "text at (" << x << ", " << y << ") outside the plaques";
            }
        }
        EXPECT_EQ(stray, 0);
        for (size_t i = 0; i < plaques.size(); ++i) {
            EXPECT_FALSE(inkIn[i].empty()) << "nothing written on plaque " << i;
            // Each plaque frames its own heading and figure, not the other's.
            if (i > 0) {
                const PanelBox& a = plaques[i - 1];
                const PanelBox& b = plaques[i];
                const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << "plaques " << i - 1 << " and " << i << " overlap";
            }
        }

        // A picture to look at: the panel with the texts on it.
        drawHudPanel();
        drawHud();
        saveScreenshot(screen, "hud-panel-" + size);
    }
}
