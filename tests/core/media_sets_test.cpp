// Which media set the game plays: the one asked for, or the largest window
// that fits the desktop; the handheld's single set always.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/media_sets.h"
#include "game/game_context.h"
#include "support/test_support.h"

using testing_support::TempDir;

namespace {

const std::vector<MediaSet> ThreeSets = {
    {1, 320, 240, "media/"}, {2, 640, 480, "media/scale2/"}, {3, 960, 720, "media/scale3/"}};

// A media folder holding config.tll files as a desktop build lays them out.
void writeSet(const TempDir& base, const std::string& folder, const std::string& config) {
    std::filesystem::create_directories(base.path() / folder);
    std::ofstream(base.path() / folder / "config.tll") << config;
}

}  // namespace

TEST(MediaSets, TheWindowIsTheLargestThatFitsNineTenthsOfTheDesktop) {
    const struct Case {
        int width, height;
        bool fullscreen;
        int scale;
    } cases[] = {
        {1920, 1080, false, 3},
        {1024, 768, false, 2},
        {1067, 800, false, 3},  // 960 x 720 just fits 90% of it
        {1066, 800, false, 2},  // and just does not here
        {640, 480, false, 1},
        {300, 200, false, 1},   // nothing fits: the smallest
        {0, 0, false, 1},       // desktop unknown: the top set
        {1024, 768, true, 3},   // full screen needs no room for a frame
        {640, 480, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.fullscreen ? " full screen" : ""));
        EXPECT_EQ(ThreeSets[pickMediaSet(ThreeSets, c.width, c.height, c.fullscreen)].scale, c.scale);
    }
    // With an unknown desktop the top set is kept, whatever its scale.
    const std::vector<MediaSet> topAtTwo = {ThreeSets[1], ThreeSets[0], ThreeSets[2]};
    EXPECT_EQ(pickMediaSet(topAtTwo, 0, 0, false), 0u);
}

TEST(MediaSets, AreFoundBesideTheTopSetAndTheContinueFileStaysOnTop) {
    TempDir base;
    writeSet(base, ".", "0 1 320 240");
    writeSet(base, "scale1", "0 1 320 240");  // the top set is scale 1 already
    writeSet(base, "scale2", "0 2 640 480");
    writeSet(base, "scale3", "0 2 640 480");  // mislabelled: not a scale 3 set
    const std::vector<MediaSet> sets = findMediaSets(base.dir());
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].dir, base.dir());
    EXPECT_EQ(sets[1].dir, base.dir() + "scale2/");
    EXPECT_EQ(sets[1].width, 640);

    resetGameContext();
    testing_support::useMediaDir(base.dir());
    game.saveDirString = base.dir();
    std::string problem;
    ASSERT_TRUE(chooseMediaSet(2, false, problem));
    EXPECT_STREQ(game.mediaDir, (base.dir() + "scale2/").c_str());
    EXPECT_EQ(game.saveDirString, base.dir());

    testing_support::useMediaDir(base.dir());
    EXPECT_FALSE(chooseMediaSet(3, false, problem));
    EXPECT_NE(problem.find("scale3/config.tll is for scale 2"), std::string::npos) << problem;
    EXPECT_STREQ(game.mediaDir, base.dir().c_str());
}

TEST(MediaSets, TheHandheldsOneSetIsPlayedWhateverTheScreen) {
    TempDir base;
    writeSet(base, ".", "0 1 480 272");
    resetGameContext();
    testing_support::useMediaDir(base.dir());
    std::string problem;
    ASSERT_TRUE(chooseMediaSet(0, false, problem));
    EXPECT_STREQ(game.mediaDir, base.dir().c_str());
    EXPECT_FALSE(chooseMediaSet(2, false, problem));
    EXPECT_NE(problem.find("scale2/config.tll cannot be opened"), std::string::npos) << problem;
}
