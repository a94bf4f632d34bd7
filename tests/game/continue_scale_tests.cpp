// The continue file belongs to the player, not to a window size: a game saved
// mid-step at scale 2 continues at scales 1 and 3 on the same tile with the
// same part of the step taken, by the player and by the enemies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/continue_file.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

using namespace testing_support;

const std::vector<std::string> Corridor = {"P.a.a.X", ".......", "...A..."};
// Item numbers in the file: 11 counters, 324 cells, then enemy 0's column,
// row, x and y offsets ...; after the 14 enemies and 10 kinds, the player's
// animation counter, frames per direction, column, row and x offset.
constexpr int EnemyOffsetY = 11 + 324 + 4;
constexpr int PlayerOffsetX = 11 + 324 + 14 * 6 + 10 * 2 + 5;

class ContinueAcrossScalesTest : public GameplayTest {
protected:
    void startAt(int scale) {
        startGame(320 * scale, 240 * scale, scale);
        for (int index = 0; index < 60; ++index) game.play.levelStore[index] = levelFromPicture(Corridor);
        installLevel(game.play.levelStore[0], 0);
    }
    static std::string item(const std::string& text, int number) {
        std::istringstream in(text);
        std::string word;
        for (int i = 0; i < number && in >> word; ++i) {
        }
        return word;
    }
};

TEST_F(ContinueAcrossScalesTest, AGameSavedMidStepAtScale2ContinuesAtScales1And3) {
    startAt(2);
    // Three frames into a step to the right: 3 x 4 of a tile's 32 pixels.
    drainEvents();
    pushKeyDown(SDLK_RIGHT);
    runFrames(3);
    ASSERT_EQ(game.play.player.moveDir, "right");
    ASSERT_EQ(game.play.player.offsetX, 12);
    const Player walking = game.play.player;
    // An enemy at speed 1.5, three frames into its step down.
    Enemy& enemy = game.play.enemies[0];
    enemy.offsetX = 0.0f;
    enemy.offsetY = 9.0f;
    enemy.dir = "down";
    const Enemy pacing = enemy;
    ASSERT_TRUE(writeContinueFile());
    const std::string saved = continueFileText();
    // Kept in the pixels of the smallest screen: the file reads the same
    // whichever window the game was saved in.
    EXPECT_EQ(item(saved, PlayerOffsetX), "6");
    EXPECT_EQ(item(saved, EnemyOffsetY), "4.500000");

    for (int scale : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "continued at scale " << scale);
        startAt(scale);
        std::ofstream(media->dir() + "cont.tll", std::ios::binary) << saved;
        ASSERT_TRUE(loadContinueFile());
        const Player& player = game.play.player;
        EXPECT_EQ(player.col, walking.col);
        EXPECT_EQ(player.row, walking.row);
        EXPECT_EQ(player.offsetX, 3 * 2 * scale);
        EXPECT_EQ(player.offsetY, 0);
        EXPECT_EQ(player.moveDir, "right");
        EXPECT_EQ(game.play.enemies[0].col, pacing.col);
        EXPECT_EQ(game.play.enemies[0].row, pacing.row);
        EXPECT_FLOAT_EQ(game.play.enemies[0].offsetY, 4.5f * static_cast<float>(scale));
        // The step ends after the five frames it had left, as it would have.
        game.subState = "";
        drainEvents();
        runFrames(4);
        EXPECT_EQ(player.col, walking.col);
        runFrames(1);
        EXPECT_EQ(player.col, walking.col + 1);
        EXPECT_EQ(player.offsetX, 0);

        // Saved again at this scale, the positions read as they were given.
        startAt(scale);
        std::ofstream(media->dir() + "cont.tll", std::ios::binary) << saved;
        ASSERT_TRUE(loadContinueFile());
        ASSERT_TRUE(writeContinueFile());
        for (int number : {PlayerOffsetX, EnemyOffsetY})
            EXPECT_EQ(item(continueFileText(), number), item(saved, number)) << "item " << number;
    }
}

}  // namespace
}  // namespace gameplay_test
