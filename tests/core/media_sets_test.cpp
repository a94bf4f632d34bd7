// Which media set the game plays: the one asked for, or the largest window
// that fits the desktop; the handheld's single set always.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/media_paths.h"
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
    const std::vector<MediaSet> sets = findMediaSets(base.dir()).sets;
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

// A config.tll the game reads and cannot use is named with what is wrong,
// once, whichever way the set is chosen; the choice goes on from the usable
// sets, and names no folder that was never there.
TEST(MediaSets, AnUnusableConfigIsNamedEveryTimeAndTheChoiceGoesOn) {
    const std::string junk = "x -3 999999 -1";
    const struct Case {
        const char* name;
        const char* top;     // config.tll of the top folder; nullptr: none
        const char* scale2;  // of scale2/ (nullptr: no such folder)
        const char* scale3;
        int requested;
        bool found;
        const char* played;  // the folder played, under the base
        const char* said;    // what is named: on stderr, or in problem when not found
        const char* unsaid;  // what must not be named
    } cases[] = {
        {"damaged top, the desktop's choice", junk.c_str(), "0 2 640 480", "0 3 960 720", 0, true, "scale2/",
         "config.tll: expected four numbers", "scale1"},
        {"damaged top, --scale 2", junk.c_str(), "0 2 640 480", "0 3 960 720", 2, true, "scale2/",
         "config.tll: expected four numbers", "scale1"},
        {"damaged top, --scale 1 with no scale1/", junk.c_str(), "0 2 640 480", "0 3 960 720", 1, false, "",
         "config.tll: expected four numbers", "scale1"},
        {"top without config.tll", nullptr, "0 2 640 480", "0 3 960 720", 0, true, "scale2/",
         "config.tll cannot be opened", "scale1"},
        {"damaged scale2/", "0 1 320 240", "0 2 640", "0 3 960 720", 0, true, "",
         "scale2/config.tll: expected four numbers", "scale1"},
        {"scale2/ of another scale", "0 1 320 240", "0 3 960 720", "0 3 960 720", 2, false, "",
         "scale2/config.tll is for scale 3", "scale1"},
        {"out of range", "0 1 320 240", "0 9 640 480", nullptr, 0, true, "",
         "scale2/config.tll: scale must be 1 to 8, not 9", "scale1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir base;
        if (c.top) writeSet(base, ".", c.top);
        if (c.scale2) writeSet(base, "scale2", c.scale2);
        if (c.scale3) writeSet(base, "scale3", c.scale3);
        resetGameContext();
        testing_support::useMediaDir(base.dir());
        std::string problem;
        testing::internal::CaptureStderr();
        const bool found = chooseMediaSet(c.requested, false, problem);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(found, c.found) << problem;
        const std::string& named = found ? said : problem;
        const std::string::size_type at = named.find(base.dir() + c.said);
        EXPECT_NE(at, std::string::npos) << named;
        EXPECT_EQ(named.find(base.dir() + c.said, at + 1), std::string::npos) << "named twice: " << named;
        EXPECT_EQ(named.find(c.unsaid), std::string::npos) << named;
        if (found) {
            EXPECT_STREQ(game.mediaDir, (base.dir() + c.played).c_str());
        }
    }

    // With no usable set at all the top folder is played as it is, and
    // reading its config.tll names it, once, as the handheld's always did.
    TempDir base;
    writeSet(base, ".", junk);
    resetGameContext();
    testing_support::useMediaDir(base.dir());
    std::string problem;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(chooseMediaSet(0, false, problem));
    readConfig();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, base.dir() + "config.tll: expected four numbers (unused, scale, width, height); using scale 1 and "
                                 "320x240\n");
}
