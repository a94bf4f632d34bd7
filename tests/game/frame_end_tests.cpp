// The frame of the last life lost: once the game-over page has started,
// nothing more of that play frame may eat, score, complete a level or save.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/main_loop.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

class FrameEndTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // A second of silence each, so that what plays on channel 1 can be told apart.
        static std::vector<Uint8> silence(22050 * 4);
        for (int slot : {SND_EAT, SND_GAMEOVER, SND_STATISTIC, SND_DEAD, SND_COUNTDOWN})
            game.sounds[slot].chunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    }
    void TearDown() override { Mix_HaltChannel(-1); }

    // The last life, and the first enemy standing on the player.
    void enemyOnThePlayer() {
        Enemy& enemy = game.play.enemies[0];
        enemy.col = game.play.player.col;
        enemy.row = game.play.player.row;
        enemy.offsetX = static_cast<float>(game.play.player.offsetX);
        game.play.lives = 0;
        game.play.player.blink = 0;
    }
    // Main-loop frames through the state handlers, until the title menu is due.
    int framesUntilTitleMenu(int limit) {
        int frames = 0;
        for (; frames < limit && game.state != "init_intro"; ++frames) {
            game.input.poll();
            dispatchStates();
        }
        return frames;
    }
    // The game-over page fades in, keeps its sound and waits for a key.
    void expectGameOverPageWaits() {
        EXPECT_EQ(game.state, "gameover");
        EXPECT_EQ(game.subState, "przejscie_1");
        EXPECT_EQ(Mix_GetChunk(1), game.sounds[SND_GAMEOVER].chunk);
        EXPECT_EQ(framesUntilTitleMenu(3 * game.fps), 3 * game.fps);
        EXPECT_EQ(game.state, "gameover");
        EXPECT_EQ(game.subState, "");
        EXPECT_EQ(Mix_Playing(1), 1);
        EXPECT_EQ(Mix_GetChunk(1), game.sounds[SND_GAMEOVER].chunk);
        testing_support::pushKeyDown(SDLK_RETURN);
        EXPECT_EQ(framesUntilTitleMenu(5), 1);
        EXPECT_EQ(Mix_Playing(1), 0);
    }
};

TEST_F(FrameEndTest, FruitReachedInTheFatalFrameIsNotEaten) {
    installLevel(levelFromPicture({"Pa..A..X"}));
    Player& player = game.play.player;
    // One step short of the fruit.
    player.moveDir = "right";
    player.animDir = "right";
    player.offsetX = 14;
    enemyOnThePlayer();
    game.play.score = 40;

    runFrames(1);

    EXPECT_EQ(game.play.score, 40);
    EXPECT_EQ(game.play.maze[2][1], 100);
    EXPECT_EQ(game.play.fruitsLeft, 1);
    EXPECT_EQ(game.play.stepCount, 0);
    EXPECT_EQ(player.col, 1);
    EXPECT_EQ(player.offsetX, 14);
    expectGameOverPageWaits();
}

TEST_F(FrameEndTest, ExitInTheFatalFrameCompletesNothing) {
    struct Case {
        const char* what;
        int levelIndex;
        int exitCountdown;
        bool onTheExit;
    };
    const Case cases[] = {
        {"standing on the exit at a milestone", 9, 100, true},
        {"countdown's last frame at a milestone", 9, 2, false},
        {"standing on the exit of the last level", 59, 100, true},
        {"countdown's last frame of the last level", 59, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh game for each case
        installLevel(levelFromPicture({"X...P", "", "A"}), c.levelIndex);
        game.play.unlockedStarts = 0;
        game.play.score = 40;
        game.play.exitCountdown = c.exitCountdown;
        if (c.onTheExit) game.play.player.col = 1;
        enemyOnThePlayer();

        runFrames(1);

        EXPECT_EQ(game.play.levelIndex, c.levelIndex);
        EXPECT_EQ(game.play.score, 40);
        EXPECT_EQ(game.play.exitCountdown, c.exitCountdown);
        EXPECT_EQ(game.play.unlockedStarts, 0);
        EXPECT_FALSE(std::filesystem::exists(media->path() / "cont.tll"));
        expectGameOverPageWaits();
    }
}

}  // namespace
}  // namespace gameplay_test
