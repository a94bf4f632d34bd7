// Fruit combos, floating scores and the status panel.
#include <gtest/gtest.h>

#include "game/play_screen.h"
#include "game/player.h"
#include "game/quit_request.h"
#include "game/scoring.h"
#include "gameplay_fixture.h"

namespace gameplay_test {
namespace {

using namespace testing_support;

// Adds a walk to the gameplay fixture that leaves the player at rest on the next tile, so each
// tile's award can be read as the change in score across one call.
class ScoringTest : public GameplayTest {
protected:
    // Walks the player right along the top row, one tile per call.
    void walkRight() {
        game.input.keys[CODE_RIGHT] = 1;
        // Eight frames with the key held are taken as exactly one tile of travel; the award counts
        // below only line up while this holds.
        runFrames(8);
        game.input.keys[CODE_RIGHT] = 0;
    }
};

TEST_F(ScoringTest, FruitsOfOneKindInARowPayMore) {
    // Kinds 3, 3, 3, 5, 3 and a floor tile.
    installLevel(levelFromPicture({"Pdddfd.a......."}));
    std::vector<int> awards;
    for (int step = 0; step < 6; ++step) {
        const int before = game.play.score;
        walkRight();
        awards.push_back(game.play.score - before);
    }
    // Three kind-3 fruits in a row pay 4, 5 and 6. The kind-5 fruit breaks the run and pays 6, the
    // next kind-3 fruit starts again at 4, and the floor tile pays 0.
    EXPECT_EQ(awards, (std::vector<int>{4, 5, 6, 6, 4, 0}));
    EXPECT_EQ(game.play.stepCount, 6);
    EXPECT_EQ(game.play.fruitsLeft, 1);
    // Maze cells sit one further in than the picture in each direction, column first, so [2][1] is
    // the first fruit's tile, emptied when it is eaten.
    EXPECT_EQ(game.play.maze[2][1], 0);
    EXPECT_EQ(game.play.lastFruitCode, 103);
}

TEST_F(ScoringTest, FirstFruitOfALevelPaysItsOwnBase) {
    installLevel(levelFromPicture({"Pdd............"}));
    walkRight();
    walkRight();
    EXPECT_EQ(game.play.score, 9);
    // Installing another level keeps the score but restarts the run, so its single fruit adds 4 to
    // the 9, giving 13.
    installLevel(levelFromPicture({"Pd............."}));
    walkRight();
    EXPECT_EQ(game.play.score, 13);
}

TEST_F(ScoringTest, PopupsDriftAndFadeForThirtySevenFramesWithoutReallocating) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        startGame(320 * scale, 240 * scale, scale);
        installLevel(levelFromPicture({".", "...", "..P"}));
        // Code 110 is put on the player's own tile, picture column 2, row 2 shifted by one;
        // arriving on it pays 11.
        game.play.maze[3][3] = 110;
        // Room is reserved up front, so any reallocation while ageing would show as a changed data
        // pointer.
        game.play.scorePopups.reserve(8);
        const ScorePopup* storage = game.play.scorePopups.data();
        tileArrival();
        ASSERT_EQ(game.play.scorePopups.size(), 1u);
        const ScorePopup first = game.play.scorePopups[0];
        // Column 2 of 16-pixel tiles plus 4 pixels, all scaled: 36 at scale 1, 72 at scale 2.
        EXPECT_EQ(first.x, static_cast<float>(2 * 16 * scale + 4 * scale));
        EXPECT_EQ(first.y, static_cast<float>(2 * 16 * scale + 2 * scale));
        EXPECT_EQ(first.alpha, 150);
        EXPECT_EQ(first.value, 11);
        int draws = 0;
        while (!game.play.scorePopups.empty() && draws < 100) {
            ageScorePopups();
            ++draws;
        }
        // Each ageing takes 4 from alpha: 150 is down to 6 after 36 calls and to 2 on the 37th,
        // which drops the popup.
        EXPECT_EQ(draws, 37);
        EXPECT_EQ(game.play.scorePopups.data(), storage);
    }
}

TEST_F(ScoringTest, PopupsAreDrawnNewestFirstAndAgeTogether) {
    installLevel(levelFromPicture({"P"}));
    game.play.scorePopups = {{10, 10, 150, 1}, {20, 20, 50, 2}, {30, 30, 7, 3}};
    // Drawing walks the list from back to front, so index 0 is drawn last.
    drawScorePopups();
    // The last one drawn was the oldest, where it stood before this frame's ageing.
    EXPECT_EQ(game.fonts.popup.x, 10.0f);
    ageScorePopups();
    ASSERT_EQ(game.play.scorePopups.size(), 2u);
    // The faintest popup, at alpha 7, is removed once aged, and the other two keep their order.
    EXPECT_EQ(game.play.scorePopups[0].value, 1);
    EXPECT_EQ(game.play.scorePopups[0].alpha, 146);
    EXPECT_EQ(game.play.scorePopups[1].x, 20.5f);
}

// Only the six face and shoulder buttons open the question; Start and a direction do not. Opening
// highlights choice 0 and sets a positive input lock.
TEST_F(ScoringTest, QuitButtonsOpenTheQuestionButStartDoesNot) {
    installLevel(levelFromPicture({"P.a"}));
    struct Case { int code; bool opens; };
    const Case cases[] = {{CODE_START, false}, {CODE_A, true}, {CODE_B, true}, {CODE_X, true},
                          {CODE_Y, true},     {CODE_L, true}, {CODE_R, true}, {CODE_DOWN, false}};
    for (const Case& c : cases) {
        game.play.quitQuestionOpen = false;
        game.menuChoice = 7;
        game.input.lockCounter = 0;
        game.input.clearKeys();
        game.input.keys[c.code] = 1;
        openQuitQuestionWhenAsked();
        EXPECT_EQ(game.play.quitQuestionOpen, c.opens) << c.code;
        EXPECT_EQ(game.menuChoice, c.opens ? 0 : 7) << c.code;
        EXPECT_EQ(game.input.lockCounter > 0, c.opens) << c.code;
    }
    // Already open: the keys are left for the question itself.
    game.play.quitQuestionOpen = true;
    game.input.lockCounter = 0;
    game.menuChoice = 1;
    game.input.keys[CODE_A] = 1;
    openQuitQuestionWhenAsked();
    EXPECT_EQ(game.menuChoice, 1);
    EXPECT_EQ(game.input.lockCounter, 0);
}

// Drawing the HUD changes none of the question, the choice or the lock, even with A held and a
// pause wanted. Only openQuitQuestionWhenAsked acts, and it uses up the pause wish as it opens the
// question.
TEST_F(ScoringTest, DrawingTheHudLeavesTheQuestionToItsRule) {
    installLevel(levelFromPicture({"P.a"}));
    game.input.keys[CODE_A] = 1;
    game.play.pauseWanted = true;
    game.menuChoice = 7;
    drawHud();
    EXPECT_FALSE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.menuChoice, 7);
    EXPECT_EQ(game.input.lockCounter, 0);
    openQuitQuestionWhenAsked();
    EXPECT_TRUE(game.play.quitQuestionOpen);
    EXPECT_FALSE(game.play.pauseWanted);
}

TEST_F(ScoringTest, ClickOnTheCrossOpensTheQuestion) {
    installLevel(levelFromPicture({"P.a"}));
    BitmapFont& font = game.fonts.text;
    font.rowHeight = 19;
    // The cross glyph is given a known size of 10 by 19, so the button's edges are fixed:
    // right-aligned on a 320-wide screen, it starts at x 310.
    font.glyphIndex[static_cast<unsigned char>('X')] = 1;
    font.glyphRect[1] = {0, 0, 10, 19};
    struct Case { int x, y; bool opens; };
    // The cross is drawn right-aligned at the top: x 309..320, y 0..19, edges outside.
    for (const Case& c : {Case{315, 5, true}, Case{310, 18, true}, Case{309, 5, false}, Case{315, 19, false},
                          Case{0, 0, false}, Case{200, 5, false}}) {
        game.play.quitQuestionOpen = false;
        game.input.lockCounter = 0;
        game.input.clickX = c.x;
        game.input.clickY = c.y;
        openQuitQuestionWhenAsked();
        EXPECT_EQ(game.play.quitQuestionOpen, c.opens) << c.x << "," << c.y;
    }
}

// At scales 1 and 2, every point of a band around the top-right corner, reaching one pixel past
// each edge, must agree with the drawn glyph's own hit test.
TEST_F(ScoringTest, TheQuitButtonIsWhereTheHudDrawsTheCross) {
    for (int scale : {1, 2}) {
        startGame(320 * scale, 240 * scale, scale);
        game.fonts.text.rowHeight = 19 * scale;
        game.fonts.text.glyphIndex[static_cast<unsigned char>('X')] = 1;
        game.fonts.text.glyphRect[1] = {0, 0, 10 * scale, 19 * scale};
        installLevel(levelFromPicture({"P"}));
        drawHud();
        const BitmapFont& drawn = game.fonts.text;
        for (int x = game.screenWidth - 16 * scale; x <= game.screenWidth + 1; ++x) {
            for (int y = -1; y <= 21 * scale; ++y)
                ASSERT_EQ(onQuitButton(x, y), drawn.HitTest(x, y) == 1) << x << "," << y << " at scale " << scale;
        }
    }
}

TEST_F(ScoringTest, PanelAndScoresFollowTheScreenLayout) {
    // A point of the panel that the maze does not cover, per layout.
    struct Case { int width, height, scale; int panelX, panelY; int hudX, hudY; };
    // The 640 x 480 case is the 320 x 240 one doubled, so 250, 80 becomes 500, 160. On 320 x 320
    // the panel and the lives figure sit near the bottom.
    const Case cases[] = {
        {320, 240, 1, 319, 1, 250, 80},
        {640, 480, 2, 639, 1, 500, 160},
        {480, 272, 1, 300, 250, 250, 80},
        {320, 320, 1, 10, 300, 220, 302},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        startGame(c.width, c.height, c.scale);
        installLevel(levelFromPicture({"P"}));
        sprite& panel = game.sprites.hudPanel;
        // The panel is swapped for a plain green 480 x 272 image on a black screen, so a green
        // pixel can only come from the panel.
        SDL_FreeSurface(panel.surface);
        panel.surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 480, 272, 16, 0xf800, 0x07e0, 0x001f, 0);
        panel.imageWidth = 480;
        panel.imageHeight = 272;
        SDL_FillRect(panel.surface, nullptr, SDL_MapRGB(panel.surface->format, 0, 250, 0));
        SDL_FillRect(game.video.screen, nullptr, 0);
        drawMazeScene();
        Uint8 r, g, b;
        readPixel(game.video.screen, c.panelX, c.panelY, r, g, b);
        EXPECT_GT(g, 200);
        drawHud();
        // The lives figure is the last text of the panel.
        EXPECT_EQ(game.fonts.hud.x, static_cast<float>(c.hudX));
        EXPECT_EQ(game.fonts.hud.y, static_cast<float>(c.hudY));
    }
}

TEST_F(ScoringTest, BlinkingShowsEveryFourthFrameAndFreezesWhilePaused) {
    installLevel(levelFromPicture({"P"}));
    game.play.player.blink = 10;
    SDL_FillRect(game.sprites.player.surface, nullptr, SDL_MapRGB(game.sprites.player.surface->format, 250, 0, 0));
    auto figureShown = [] {
        SDL_FillRect(game.video.screen, nullptr, 0);
        drawPlayer();
        Uint8 r, g, b;
        readPixel(game.video.screen, 2, 2, r, g, b);
        return r > 200;
    };
    // Frame by frame as play runs them: drawn, then the count runs down.
    std::vector<int> shown;
    // Eleven frames: ten for the count to run out and one more with it at 0.
    for (int frame = 0; frame < 11; ++frame) {
        if (figureShown()) shown.push_back(game.play.player.blink);
        countDownBlinking();
    }
    // Counts 10, 6 and 2 leave 9, 5 and 1; the frame that leaves 0 shows nothing yet.
    EXPECT_EQ(shown, (std::vector<int>{10, 6, 2, 0}));
    EXPECT_EQ(game.play.player.blink, 0);
    game.play.player.blink = 7;
    game.play.quitQuestionOpen = true;
    countDownBlinking();
    countDownBlinking();
    EXPECT_EQ(game.play.player.blink, 7);
    // Paused, the figure keeps the phase it had: 7 is not 1 modulo 4.
    EXPECT_FALSE(figureShown());
    // 5 is 1 modulo 4, and with the count standing still it shows.
    game.play.player.blink = 5;
    EXPECT_TRUE(figureShown());
}

}  // namespace
}  // namespace gameplay_test
