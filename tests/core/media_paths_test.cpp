#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/media_paths.h"
#include "game/game_context.h"
#include "platform/media_path.h"
#include "support/test_support.h"

using testing_support::TempDir;
using testing_support::useMediaDir;

TEST(MediaDir, ComesFromTheProgramPathUpToItsLastBackslash) {
    struct Case {
        const char* program;
        const char* media;
    } cases[] = {
        {"./game.gpe", "media/"},
        {"/usr/games/grovetide/grovetide", "media/"},
        {"D:\\x\\y\\run.exe", "D:\\x\\y\\media/"},
        {"C:\\games\\game.exe", "C:\\games\\media/"},
        {"D:\\x\\", "D:\\x\\media/"},
        {"game", "media/"},
        {"", "media/"},
    };
    for (const Case& c : cases) {
        resetGameContext();
        ASSERT_TRUE(useTopMediaDir(mediaDirOf(c.program))) << c.program;
        EXPECT_EQ(game.mediaDirString, c.media);
        EXPECT_STREQ(game.mediaDir, c.media);
    }
}

TEST(MediaDir, TooLongForItsBufferIsRefused) {
    // 249 characters of folder + "media/" = 255: still fits.
    std::string fits(248, 'a');
    fits += '\\';
    resetGameContext();
    ASSERT_TRUE(useTopMediaDir(mediaDirOf((fits + "run.exe").c_str())));
    EXPECT_EQ(std::string(game.mediaDir).size(), 255u);

    std::string tooLong(249, 'a');
    tooLong += '\\';
    resetGameContext();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(useTopMediaDir(mediaDirOf((tooLong + "run.exe").c_str())));
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("longer than 255 characters"), std::string::npos) << message;
    EXPECT_STREQ(game.mediaDir, "");
    EXPECT_TRUE(game.mediaDirString.empty());
}

TEST(MediaPath, IsBuiltWholeOrNotAtAll) {
    char out[256];
    ASSERT_TRUE(buildMediaPath(out, "media/", "gfx.def"));
    EXPECT_STREQ(out, "media/gfx.def");

    std::string dir(250, 'd');
    ASSERT_TRUE(buildMediaPath(out, dir.c_str(), "abcde"));
    EXPECT_EQ(std::string(out).size(), 255u);
    EXPECT_FALSE(buildMediaPath(out, dir.c_str(), "abcdef"));
    EXPECT_STREQ(out, "");
    EXPECT_NE(std::string(SDL_GetError()).find("longer than 255"), std::string::npos);
}

TEST(Config, ReadsScaleAndScreenSize) {
    struct Case {
        const char* text;
        int scale, width, height;
    } cases[] = {
        {"0 2 640 480", 2, 640, 480},
        {"7\n1\n480\n272\n", 1, 480, 272},
        {"  99 \t 3 960 720 trailing words", 3, 960, 720},
        {"-4 8 4096 1920", 8, 4096, 1920},  // the largest scale and side
        {"0 3 960 720", 3, 960, 720},       // the smallest screen of its scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir media;
        media.write("config.tll", c.text);
        resetGameContext();
        useMediaDir(media.dir());
        testing::internal::CaptureStderr();
        readConfig();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(game.scale, c.scale);
        EXPECT_EQ(game.screenWidth, c.width);
        EXPECT_EQ(game.screenHeight, c.height);
    }
}

TEST(Config, UnusableFilesFallBackToTheHandheldScreenWithOneMessage) {
    const char* cases[] = {
        "",                          // empty
        "0 2 640",                   // short
        "0 two 640 480",             // not a number
        "0 0 320 240",               // scale 0
        "0 9 320 240",               // scale too large
        "0 1 0 240",                 // no width
        "0 1 320 -240",              // negative height
        "0 1 5000 240",              // wider than any screen
        "0 1 320 99999999999999999", // overflowing number
        "0 7 320 240",               // a screen too small for its scale
        "0 2 640 479",
        "0 1 319 240",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TempDir media;
        media.write("config.tll", text);
        resetGameContext();
        useMediaDir(media.dir());
        testing::internal::CaptureStderr();
        readConfig();
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(media.dir() + "config.tll"), std::string::npos) << message;
        EXPECT_NE(message.find("using scale 1 and 320x240"), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
        EXPECT_EQ(game.scale, 1);
        EXPECT_EQ(game.screenWidth, 320);
        EXPECT_EQ(game.screenHeight, 240);
    }
}

TEST(Config, MissingFileFallsBackWithAMessage) {
    TempDir media;
    resetGameContext();
    useMediaDir(media.dir());
    testing::internal::CaptureStderr();
    readConfig();
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("config.tll"), std::string::npos);
    EXPECT_EQ(game.scale, 1);
    EXPECT_EQ(game.screenWidth, 320);
    EXPECT_EQ(game.screenHeight, 240);
}
