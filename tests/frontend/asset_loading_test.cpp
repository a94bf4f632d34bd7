// Start-up loading on the fixture media: what a missing file does.
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/asset_loading.h"
#include "screen_test.h"

using namespace testing_support;
using fixture::pixelIs;

class AssetLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        startHeadless();
        frameTimerSkipWaits();
        fixture::writeMedia(media.dir(), 1, 320, 240);
        useMediaDir(media.dir());
    }
    void remove(const char* name) { std::filesystem::remove(media.path() / name); }
    static void loadAnsweringYes() {
        pushButtonDown(12);
        loadAssets();
    }

    TempDir media;
};

TEST_F(AssetLoadingTest, WithoutTheTitlePictureTheLoadingPictureStays) {
    remove("tytulowa.jpg");
    testing::internal::CaptureStderr();
    loadAnsweringYes();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Couldn't load tytulowa.jpg"), std::string::npos);
    // The question was asked over the loading picture.
    EXPECT_TRUE(pixelIs(2, 2, fixture::LoadingColour));
}

TEST_F(AssetLoadingTest, WithoutTheLoadingPictureLoadingGoesOn) {
    remove("loading.jpg");
    testing::internal::CaptureStderr();
    loadAnsweringYes();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Couldn't load loading.jpg"), std::string::npos);
    EXPECT_NE(errors.find("Blit error: sprite::Blit()\n"), std::string::npos);
    EXPECT_TRUE(pixelIs(2, 2, fixture::TitleColour));
    EXPECT_EQ(game.musicVolume, 128);
}

// Start-up's list of pictures and sounds holds only files that
// loading reads: each one missing is reported by name, and loading goes on.
TEST_F(AssetLoadingTest, EveryFileOnStartUpsListIsOneLoadingReads) {
    std::vector<const char*> files(std::begin(assets::StartupPictures),
                                   std::end(assets::StartupPictures));
    files.insert(files.end(), std::begin(assets::SoundEffects), std::end(assets::SoundEffects));
    for (const char* file : files) {
        SCOPED_TRACE(file);
        SetUp();
        remove(file);
        testing::internal::CaptureStderr();
        loadAnsweringYes();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find(std::string("Couldn't load ") + file), std::string::npos) << errors;
    }
}

TEST_F(AssetLoadingTest, AFontWithoutItsMetricsEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const assets::FontFiles& font : assets::StartupFonts) {
        const char* metrics = font.metrics;
        SCOPED_TRACE(metrics);
        SetUp();
        remove(metrics);
        EXPECT_EXIT(loadAnsweringYes(), testing::ExitedWithCode(0), metrics);
    }
}

TEST_F(AssetLoadingTest, AMissingSoundLeavesItsSlotSilent) {
    remove("dead.wav");
    testing::internal::CaptureStderr();
    loadAnsweringYes();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Couldn't load dead.wav"), std::string::npos);
    EXPECT_EQ(game.sounds[SND_DEAD].chunk, nullptr);
    EXPECT_NE(game.sounds[SND_EAT].chunk, nullptr);
}

TEST_F(AssetLoadingTest, WithoutItsLevelsTheGameDoesNotStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* damage : {"missing", "cut short"}) {
        SCOPED_TRACE(damage);
        SetUp();
        if (std::string(damage) == "missing") {
            remove("data.lvl");
        } else {
            media.write("data.lvl", "levels\nlevel1 2 2 0\n");
        }
        EXPECT_EXIT(loadAnsweringYes(), testing::ExitedWithCode(0), "data.lvl");
    }
}
