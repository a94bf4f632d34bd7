#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/fade.h"
#include "effects/fade_fixture.h"
#include "game/game_context.h"

using namespace fade_testing;

namespace {

struct CrossfadeCase {
    int frames;
    std::vector<int> alphas;  // buffer 1's alpha after each call, to the end
};

void PrintTo(const CrossfadeCase& c, std::ostream* out) { *out << c.frames << " frames"; }

class CrossfadeAlphas : public ::testing::TestWithParam<CrossfadeCase> {};

// The new picture's alpha climbs frame by frame to fully opaque, the last
// frame repeats it, and the transition reports its end exactly then.
TEST_P(CrossfadeAlphas, FollowTheFrameCountAndFinishOnTheLastCall) {
    const CrossfadeCase& c = GetParam();
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;
    f.Start(1, c.frames);
    ASSERT_EQ(f.finished, 0);

    int previousGrey = -1;
    for (size_t call = 0; call < c.alphas.size(); ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call + 1);
        ASSERT_EQ(f.finished, 0);
        f.maluj();
        EXPECT_EQ(game.video.screen2[1]->format->alpha, c.alphas[call]);
        EXPECT_EQ(f.finished, call + 1 == c.alphas.size() ? 1 : 0);

        // Black under white: the screen's grey level is the alpha, within
        // the precision of SDL's 16-bit blending (5-bit alpha, 5-bit red), and never goes back.
        const int grey = redAt(game.video.screen, 160, 120);
        EXPECT_NEAR(grey, c.alphas[call], 16);
        EXPECT_GE(grey, previousGrey);
        previousGrey = grey;
    }
    EXPECT_TRUE(isWhite(game.video.screen, 0, 0));
    EXPECT_TRUE(isWhite(game.video.screen, 319, 239));
}

INSTANTIATE_TEST_SUITE_P(
    Fade, CrossfadeAlphas,
    ::testing::Values(
        CrossfadeCase{12, {21, 42, 63, 85, 106, 127, 148, 170, 191, 212, 233, 255, 255}},
        CrossfadeCase{25, {10, 20, 30, 40, 51, 61, 71, 81, 91, 102, 112, 122, 132,
                           142, 153, 163, 173, 183, 193, 204, 214, 224, 234, 244, 255, 255}},
        CrossfadeCase{2, {127, 255, 255}},
        CrossfadeCase{1, {255, 255}}));

TEST(Fade, CallsAfterTheEndDrawNothing) {
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;
    f.Start(1, 3);
    for (int i = 0; i < 4; ++i) f.maluj();
    ASSERT_EQ(f.finished, 1);

    fillSurface(game.video.screen, 0, 0, 255);
    for (int i = 0; i < 3; ++i) {
        f.maluj();
        EXPECT_EQ(f.finished, 1);
    }
    Uint8 r, g, b;
    testing_support::readPixel(game.video.screen, 100, 100, r, g, b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
}

TEST(Fade, StartingAgainRestartsFromTheFirstFrame) {
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;
    f.Start(1, 4);
    for (int i = 0; i < 5; ++i) f.maluj();
    ASSERT_EQ(f.finished, 1);
    f.Start(1, 4);
    EXPECT_EQ(f.finished, 0);
    EXPECT_EQ(f.counter, 1);
    f.maluj();
    EXPECT_EQ(game.video.screen2[1]->format->alpha, 63);
}

TEST(Fade, ResetGivesTheNeutralCrossfadeAndKeepsTheCounter) {
    fade f;
    f.Start(1, 10);
    f.counter = 7;
    f.paramP = 5;
    f.paramQ = 6;
    f.fadeKind = 9;
    f.pattern = 3;
    f.frames = 10;
    f.finished = 1;
    f.Reset();
    EXPECT_EQ(f.paramP, 1);
    EXPECT_EQ(f.paramQ, 1);
    EXPECT_EQ(f.fadeKind, 1);
    EXPECT_EQ(f.pattern, 1);
    EXPECT_EQ(f.frames, 1);
    EXPECT_EQ(f.finished, 0);
    EXPECT_EQ(f.counter, 7);
}

// The game never passes these; they must neither divide by zero nor leave a
// caller waiting for an end that never comes.
TEST(Fade, NonsenseArgumentsAreHarmless) {
    prepareBlackToWhite(320, 240);
    fade& f = game.fader;

    for (int number : {0, -3, 33, 1000}) {
        SCOPED_TRACE(number);
        f.Start(number, 25);
        EXPECT_EQ(f.finished, 1);
        fillSurface(game.video.screen, 0, 0, 0);
        f.maluj();
        EXPECT_TRUE(isBlack(game.video.screen, 160, 120));
        EXPECT_EQ(f.finished, 1);
    }

    // No duration at all: one frame of the new picture, then the end.
    for (int frames : {0, -5}) {
        SCOPED_TRACE(frames);
        f.Start(1, frames);
        EXPECT_EQ(f.frames, 1);
        f.maluj();
        EXPECT_EQ(game.video.screen2[1]->format->alpha, 255);
        EXPECT_EQ(f.finished, 0);
        f.maluj();
        EXPECT_EQ(f.finished, 1);
        EXPECT_TRUE(isWhite(game.video.screen, 160, 120));
    }
    fillSurface(game.video.screen, 0, 0, 0);
    f.Start(29, 0);
    for (int i = 0; i < 2; ++i) f.maluj();
    EXPECT_EQ(f.finished, 1);
    EXPECT_TRUE(isWhite(game.video.screen, 0, 239));
}

}  // namespace

namespace {

// Before the video is open there is nothing to draw on; every kind of
// transition must still run to its end without touching missing buffers.
TEST(Fade, WithoutAScreenEveryTransitionStillEnds) {
    const Video opened = game.video;
    game.video = Video{};
    const int oldWidth = game.screenWidth, oldHeight = game.screenHeight;
    game.screenWidth = 320;
    game.screenHeight = 240;
    fade f;
    for (int number = 1; number <= 32; ++number) {
        SCOPED_TRACE(number);
        testing::internal::CaptureStderr();
        f.Start(number, 3);
        for (int i = 0; i < 4; ++i) f.maluj();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.finished, 1);
        // The failed alpha of each drawn frame is reported, without a line end.
        const char* alphaError = number == 1 || (number >= 14 && number <= 24) ? "Alpha error: fade::maluj() type1"
                                 : number <= 13 ? "Alpha error: fade::maluj() type2 or type4"
                                                : nullptr;
        if (alphaError) {
            EXPECT_NE(errors.find(std::string(alphaError) + "Blit error"), std::string::npos) << errors;
        } else {
            EXPECT_EQ(errors.find("Alpha error"), std::string::npos) << errors;
        }
    }
    game.video = opened;
    game.screenWidth = oldWidth;
    game.screenHeight = oldHeight;
}

}  // namespace
