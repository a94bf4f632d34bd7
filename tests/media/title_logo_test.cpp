// The "Grovetide" logo of the title picture stays clear of every text the
// menus and pages write over that picture, on every screen layout: the
// game's own screens are drawn on the generated picture and fonts, and no
// pixel inside the logo may change. With GROVETIDE_TITLE_SHOTS=1 every
// screen is also saved, to look at, in build/test-screenshots/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/info_pages.h"
#include "frontend/menu.h"
#include "frontend/skill_menu.h"
#include "frontend/start_level_menu.h"
#include "frontend/title_menu.h"
#include "game/game_context.h"
#include "game/start_levels.h"
#include "images/asset_catalogue.h"
#include "images/bitmap_fonts.h"
#include "images/image_encoders.h"
#include "images/screen_pictures.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// The title picture and the two fonts the menus and pages write in, as loose
// files, which the game reads when it has no archive.
void writeTitleMedia(const std::string& dir, const ScreenLayout& layout) {
    ASSERT_TRUE(writeFile(dir + "tytulowa.jpg", encodeJpeg(screenPicture("tytulowa.jpg", layout), 92)));
    for (const FontEntry& entry : kFonts) {
        const std::string image = entry.image;
        if (image != "MaszynaAEG28Bold.bmp" && image != "MaszynaAEG16Bold.bmp") continue;
        GeneratedFont font = makeFont(entry, layout.scale);
        ASSERT_TRUE(writeFile(dir + image, font.paletteImage ? encodeIndexedBmp(font.indexed) : encodePng(font.rgba)));
        ASSERT_TRUE(writeFile(dir + entry.metrics, font.metrics));
    }
}

void loadTitleMedia(int scale) {
    ASSERT_EQ(game.sprites.title.Load(game.mediaDir, "tytulowa.jpg", 0, 0), 0);
    ASSERT_EQ(game.fonts.big.Load(game.mediaDir, "MaszynaAEG28Bold.bmp", 1, 0), 0);
    ASSERT_TRUE(game.fonts.big.LoadMetrics(game.mediaDir, "MaszynaAEG28Bold.txt", 9 * scale, 33 * scale));
    ASSERT_EQ(game.fonts.text.Load(game.mediaDir, "MaszynaAEG16Bold.bmp", 1, 0), 0);
    ASSERT_TRUE(game.fonts.text.LoadMetrics(game.mediaDir, "MaszynaAEG16Bold.txt", 5 * scale, 19 * scale));
}

struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
};

PixelBox inPixels(const PanelBox& box, int scale) {
    return {static_cast<int>(std::floor(box.x * scale)), static_cast<int>(std::floor(box.y * scale)),
            static_cast<int>(std::ceil((box.x + box.w) * scale)), static_cast<int>(std::ceil((box.y + box.h) * scale))};
}

std::vector<Uint16> pixelsIn(const PixelBox& box) {
    SDL_Surface* screen = game.video.screen;
    std::vector<Uint16> pixels;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            pixels.push_back(*reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) +
                                                               y * screen->pitch + x * 2));
    return pixels;
}

// A screen written over the title picture, as the main loop shows it, with
// no entry highlighted (the figure pointing at one is no text).
struct Page {
    const char* name;
    const char* state;
    void (*frame)();
};

const Page pages[] = {
    {"title", "intro", introFrame},
    {"skill", "poziom_trudnosci", skillMenuFrame},
    {"start-level", "wybierz_level", startLevelMenuFrame},
    {"rules", "howtoplay", howToPlayFrame},
    {"game-over", "gameover", gameOverFrame},
};

}  // namespace

TEST(TitleLogo, NoMenuOrPageWritesOverIt) {
    struct Case { int scale, width, height; };
    // 320 x 240 times the scale, the wide handheld, other screens (one 272
    // lines times the scale, whose start-level menu sits high).
    const Case cases[] = {{1, 320, 240}, {2, 640, 480}, {3, 960, 720}, {1, 480, 272},
                          {1, 480, 320}, {1, 400, 320}, {2, 1024, 768}, {2, 960, 544}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at scale " + std::to_string(c.scale));
        const ScreenLayout layout{c.scale, c.width, c.height};
        const PanelBox area = titleLogoArea(layout);
        // A logo made too small to read would keep clear of everything.
        EXPECT_GE(area.w, 100);
        EXPECT_GE(area.h, 28);
        const PixelBox logo = inPixels(area, c.scale);
        ASSERT_GE(logo.left, 0);
        ASSERT_GE(logo.top, 0);
        ASSERT_LE(logo.right, c.width);
        ASSERT_LE(logo.bottom, c.height);

        TempDir media;
        writeTitleMedia(media.dir(), layout);
        startHeadless(c.width, c.height, c.scale);
        frameTimerSkipWaits();
        useMediaDir(media.dir());
        loadTitleMedia(c.scale);
        ASSERT_EQ(game.video.screen->format->BytesPerPixel, 2);

        drawTitlePicture();
        const std::vector<Uint16> bare = pixelsIn(logo);
        for (const Page& page : pages) {
            SCOPED_TRACE(page.name);
            game.state = page.state;
            game.subState = page.frame == introFrame ? "intro" : "";
            game.menuChoice = -1;
            game.play.unlockedStarts = UnlockableStartLevels;
            game.play.score = 888888;
            game.input.poll();
            page.frame();
            ASSERT_EQ(game.state, page.state) << "the page did not stay up";
            const std::vector<Uint16> shown = pixelsIn(logo);
            size_t changed = 0;
            for (size_t i = 0; i < bare.size(); ++i) changed += shown[i] != bare[i];
            EXPECT_EQ(changed, 0u) << "pixels of the logo written over";
            if (std::getenv("GROVETIDE_TITLE_SHOTS"))
                saveScreenshot(game.video.screen, "title-logo-" + std::to_string(c.width) + "x" +
                                                      std::to_string(c.height) + "-" + page.name);
        }
    }
}
