// The maze's walls are kept composed between frames; the screen must be the
// same, pixel for pixel, as when every frame draws them afresh. A level is
// played twice from the same seed with the same scripted walking, through its
// countdown, the statistics pages and into the next level with its new walls,
// and every frame's screen is compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/asset_loading.h"
#include "core/main_loop.h"
#include "core/media_paths.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/play_screen.h"
#include "instrumentation/assets_loaded.h"
#include "instrumentation/play_entry.h"
#include "platform/random.h"
#include "replay/play_hash.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

class MazeCacheTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (!generatedMediaComplete()) GTEST_SKIP() << "the generated media set is not built";
    }
    void TearDown() override { setMazeCaching(true); }

    // Plays from level 3: random walking, then the fruits counted as eaten so
    // the countdown runs out, the statistics pages, the next level's opening
    // and some of its play. One fingerprint per frame.
    std::vector<std::uint64_t> playedLevel(bool caching) {
        // Both runs start from a fresh game with everything loaded.
        const auto [width, height] = GetParam();
        startHeadless(width, height, 1);
        useMediaDir(generatedMediaDir());
        frameTimerSkipWaits();
        instrumentation::loadAssetsAnsweringYes();
        setMazeCaching(caching);
        seedRandom(1234);
        instrumentation::enterPlay(2);
        game.play.bonusLifeCounter = 0;
        static const SDLKey Keys[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
        SDLKey held = SDLK_UNKNOWN;
        std::vector<std::uint64_t> prints;
        for (int frame = 0; frame < 1000; ++frame) {
            if (frame % 7 == 0) {
                if (held != SDLK_UNKNOWN) pushKeyUp(held);
                held = Keys[(frame / 7 * 5 + frame / 11) % 4];
                pushKeyDown(held);
            }
            if (frame == 150 && game.subState.empty()) game.play.fruitsLeft = 0;
            game.play.lives = 9;
            runFrame();
            prints.push_back(surfaceHash(game.video.screen));
        }
        if (held != SDLK_UNKNOWN) pushKeyUp(held);
        drainEvents();
        return prints;
    }
};

TEST_P(MazeCacheTest, ScreenIsTheSameWithAndWithoutTheComposedMaze) {
    const std::vector<std::uint64_t> drawn = playedLevel(false);
    const int startLevel = 2;
    const int reachedLevel = game.play.levelIndex;
    const std::vector<std::uint64_t> composed = playedLevel(true);
    ASSERT_EQ(game.play.levelIndex, reachedLevel);
    // The run must have left its first level, so the walls changed under the cache.
    EXPECT_GT(reachedLevel, startLevel);
    ASSERT_EQ(drawn.size(), composed.size());
    for (std::size_t frame = 0; frame < drawn.size(); ++frame)
        ASSERT_EQ(drawn[frame], composed[frame]) << "first different screen in frame " << frame;
}

// The handheld screen, the wide handheld's, and one where the panel sits
// below the maze.
INSTANTIATE_TEST_SUITE_P(Screens, MazeCacheTest,
                         ::testing::Values(std::make_pair(320, 240), std::make_pair(480, 272),
                                           std::make_pair(400, 300)));

}  // namespace
