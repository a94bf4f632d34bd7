// Media sets for the other scales and screen layouts, and the promise that
// the same command always writes the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "generated_media.h"
#include "images/asset_catalogue.h"

using namespace media_tests;

namespace {

struct Size { int w, h; };

Size sizeOf(const ResourcePack& pack, const std::string& name) {
    SurfacePtr s = decode(pack, name);
    return s ? Size{s->w, s->h} : Size{0, 0};
}

}  // namespace

TEST(Layouts, EverySetIsDrawnForItsScaleAndScreen) {
    struct Case { int scale, width, height, panelWidth, panelHeight; };
    const Case cases[] = {
        {2, 640, 480, 160, 480},  // the panel right of the maze shows its left 80 x 240
        {3, 960, 720, 240, 720},
        {1, 480, 272, 480, 272},  // under the maze, the whole screen
        {1, 400, 320, 400, 80},   // below the maze
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GeneratedSet set(c.scale, c.width, c.height);
        auto pack = openPack(set.dir());
        EXPECT_EQ(readWholeFile(set.dir() + "config.tll"), "0 " + std::to_string(c.scale) + " " +
                                                           std::to_string(c.width) + " " +
                                                           std::to_string(c.height) + "\n");
        for (const char* name : kScreenPictures) {
            if (std::string(name) == "back_x1.jpg") continue;
            Size s = sizeOf(*pack, name);
            EXPECT_EQ(s.w, c.width) << name;
            EXPECT_EQ(s.h, c.height) << name;
        }
        Size panel = sizeOf(*pack, "back_x1.jpg");
        EXPECT_EQ(panel.w, c.panelWidth);
        EXPECT_EQ(panel.h, c.panelHeight);
        Size strip = sizeOf(*pack, "level_stats2.png");
        EXPECT_EQ(strip.w, c.width);
        EXPECT_EQ(strip.h, 30 * c.scale);
        for (const char* floor : kFloors) {
            Size s = sizeOf(*pack, floor);
            EXPECT_EQ(s.w, 240 * c.scale) << floor;
            EXPECT_EQ(s.h, 240 * c.scale) << floor;
        }
        for (const SheetEntry& e : kSheets) {
            Size s = sizeOf(*pack, e.name);
            int columns = s.w / (e.frameWidth * c.scale), rows = s.h / (e.frameHeight * c.scale);
            EXPECT_EQ(s.w % (e.frameWidth * c.scale), 0) << e.name;
            EXPECT_EQ(s.h % (e.frameHeight * c.scale), 0) << e.name;
            EXPECT_GE(columns * rows, e.frames) << e.name;
        }
    }
}

TEST(Layouts, SameCommandWritesTheSameBytes) {
    for (Size screen : {Size{320, 240}, Size{480, 272}}) {
        GeneratedSet first(1, screen.w, screen.h), second(1, screen.w, screen.h);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(first.dir())) {
            std::string name = entry.path().filename();
            EXPECT_EQ(readWholeFile(first.dir() + name), readWholeFile(second.dir() + name)) << name;
            ++files;
        }
        EXPECT_EQ(files, 8);  // gfx.pak, gfx.def, config.tll and five metrics files
    }
}
