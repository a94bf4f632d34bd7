// The skill menu and the start-level menu that follow "New game".
#include <algorithm>

#include "frontend/skill_menu.h"
#include "frontend/start_level_menu.h"
#include "screen_test.h"

using namespace testing_support;
using fixture::pixelIs;

class SkillMenuTest : public ScreenTest {
protected:
    void open(int width = 320, int height = 240, int scale = 1) {
        openScreen(width, height, scale);
        game.state = "poziom_trudnosci";
        game.subState = "";
        game.menuChoice = 1;
    }
};

namespace {

struct SkillColumn {
    float speed[10];
    int chase[10];
};

const SkillColumn easy{{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f}, {1, 1, 1, 4, 2, 3, 3, 4, 1, 3}};
const SkillColumn medium{{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                         {1, 1, 2, 6, 2, 4, 5, 7, 1, 5}};
const SkillColumn hard{{0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f}, {1, 2, 3, 8, 3, 5, 7, 9, 2, 7}};

void expectTables(const SkillColumn& column) {
    EXPECT_TRUE(std::equal(std::begin(column.speed), std::end(column.speed), game.play.enemySpeed));
    EXPECT_TRUE(std::equal(std::begin(column.chase), std::end(column.chase), game.play.chaseChance));
}

}  // namespace

TEST_F(SkillMenuTest, ProgramStartsWithTheHardTables) {
    resetGameContext();
    expectTables(hard);
}

TEST_F(SkillMenuTest, EachSkillCopiesItsTables) {
    struct SkillCase {
        const char* name;
        std::vector<SDLKey> taps;
        const SkillColumn* column;
    } cases[] = {
        {"easy", {SDLK_UP}, &easy},
        {"medium", {}, &medium},
        {"hard", {SDLK_DOWN}, &hard},
        {"up past easy", {SDLK_UP, SDLK_UP}, &easy},
        {"down past hard", {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, &hard},
    };
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Tables that match no skill, so that every value must be copied.
        std::fill(std::begin(game.play.enemySpeed), std::end(game.play.enemySpeed), 9.0f);
        std::fill(std::begin(game.play.chaseChance), std::end(game.play.chaseChance), 99);
        for (SDLKey key : c.taps) tapKey(skillMenuFrame, key);
        EXPECT_EQ(game.state, "poziom_trudnosci");
        pushButtonDown(12);
        frame(skillMenuFrame);
        EXPECT_EQ(game.state, "wybierz_level");
        EXPECT_EQ(game.subState, "");
        EXPECT_EQ(game.menuChoice, 0);
        EXPECT_EQ(game.input.lastDown, 0);
        expectTables(*c.column);
    }
}

// Entries at y 115, 148 and 181, the heading at 90, on the 320 x 240 screen.
TEST_F(SkillMenuTest, PressOnAnEntryChoosesIt) {
    const char* entries[] = {"easy", "medium", "hard"};
    const SkillColumn* columns[] = {&easy, &medium, &hard};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries[i]);
        open();
        const int x = (320 - fixture::bigFontWidth(entries[i], 1)) / 2;
        pushMouseDown(x + 3, 115 + 33 * i + 10);
        frame(skillMenuFrame);
        EXPECT_EQ(game.state, "wybierz_level");
        expectTables(*columns[i]);
        EXPECT_FALSE(game.input.pressed);
        pushMouseUp(0, 0);
        game.input.poll();
    }
}

TEST_F(SkillMenuTest, LayoutIsTheSameOnEveryScreen) {
    for (auto [width, height, scale] : {std::tuple{320, 240, 1}, std::tuple{480, 272, 1}, std::tuple{640, 480, 2}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        open(width, height, scale);
        frame(skillMenuFrame);
        const int s = scale;
        const int headingX = (width - fixture::textFontWidth("choose your skill level", s)) / 2;
        EXPECT_TRUE(pixelIs(headingX + 1, 90 * s + 1, fixture::TextColours[1]));
        EXPECT_TRUE(pixelIs(headingX - 1, 90 * s + 1, fixture::TitleColour));
        const char* entries[] = {"easy", "medium", "hard"};
        for (int i = 0; i < 3; ++i) {
            const int x = (width - fixture::bigFontWidth(entries[i], s)) / 2;
            const int y = (115 + 33 * i) * s;
            EXPECT_TRUE(pixelIs(x + 1, y + 1, fixture::BigColours[0]));
            EXPECT_TRUE(pixelIs(x + 1, y - 1, fixture::TitleColour));
        }
        EXPECT_TRUE(pixelIs(20 * s + 1, (148 + 2) * s + 1, fixture::CursorColour));
        EXPECT_TRUE(pixelIs(20 * s + 1, (115 + 2) * s + 1, fixture::TitleColour));
        saveScreenshot(game.video.screen, "skill-" + std::to_string(width) + "x" + std::to_string(height));
    }
}

class StartLevelMenuTest : public ScreenTest {
protected:
    void open(int unlocked, int width = 320, int height = 240, int scale = 1) {
        openScreen(width, height, scale);
        game.state = "wybierz_level";
        game.subState = "";
        game.menuChoice = 0;
        game.play.unlockedStarts = unlocked;
    }
};

TEST_F(StartLevelMenuTest, DownStopsOnTheLastUnlockedStart) {
    struct MoveCase {
        int unlocked;
        int downs;
        int choice;
    } cases[] = {
        {0, 1, 0}, {1, 1, 1}, {1, 3, 1}, {3, 2, 2}, {5, 5, 5}, {5, 9, 5},
        {9, 9, 5},    // a damaged continue file cannot open levels that do not exist
        {-3, 2, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unlocked << " unlocked, " << c.downs << " down");
        open(c.unlocked);
        for (int i = 0; i < c.downs; ++i) tapKey(startLevelMenuFrame, SDLK_DOWN);
        EXPECT_EQ(game.menuChoice, c.choice);
        tapKey(startLevelMenuFrame, SDLK_UP);
        EXPECT_EQ(game.menuChoice, std::max(c.choice - 1, 0));
    }
}

TEST_F(StartLevelMenuTest, ChoiceIsLeftForTheNewGame) {
    for (int entry = 0; entry <= 5; ++entry) {
        SCOPED_TRACE(entry);
        open(5);
        for (int i = 0; i < entry; ++i) tapKey(startLevelMenuFrame, SDLK_DOWN);
        pushKeyDown(SDLK_RETURN);
        frame(startLevelMenuFrame);
        EXPECT_EQ(game.state, "init_game");
        EXPECT_EQ(game.subState, "");
        EXPECT_EQ(game.menuChoice, 100 + entry);
        EXPECT_EQ(game.input.lastDown, 0);
        pushKeyUp(SDLK_RETURN);
        game.input.poll();
    }
}

TEST_F(StartLevelMenuTest, OnlyUnlockedStartsShowAndTakePresses) {
    const char* entries[] = {"1", "10", "20", "30", "40", "50"};
    for (int unlocked : {0, 2, 5}) {
        SCOPED_TRACE(testing::Message() << unlocked << " unlocked");
        open(unlocked);
        frame(startLevelMenuFrame);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(entries[i]);
            const int x = (320 - fixture::bigFontWidth(entries[i], 1)) / 2;
            const int y = 48 + 32 * i;
            EXPECT_EQ(pixelIs(x + 1, y + 1, fixture::BigColours[0]), i <= unlocked);
        }
        for (int i = 0; i < 6; ++i) {
            open(unlocked);
            const int x = (320 - fixture::bigFontWidth(entries[i], 1)) / 2;
            pushMouseDown(x + 2, 48 + 32 * i + 10);
            frame(startLevelMenuFrame);
            EXPECT_EQ(game.state, i <= unlocked ? "init_game" : "wybierz_level");
            EXPECT_EQ(game.menuChoice, i <= unlocked ? 100 + i : 0);
            pushMouseUp(0, 0);
            game.input.poll();
        }
    }
}

TEST_F(StartLevelMenuTest, ShortScreensMoveTheHeadingUp) {
    struct LayoutCase {
        int width, height, scale, headingY, firstY, step;  // step for scale 1
    } cases[] = {
        {320, 240, 1, 2, 48, 32},  // just off the top edge, the logo between heading and entries
        {480, 272, 1, 64, 82, 33},
        {640, 480, 2, 4, 96, 32},
        {640, 544, 2, 64, 100, 33},  // 272 lines at scale 2: the heading stays at 64, the entries follow it
        {400, 300, 1, 80, 105, 33},
        {800, 600, 2, 160, 210, 33},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " scale " << c.scale);
        open(5, c.width, c.height, c.scale);
        frame(startLevelMenuFrame);
        const int s = c.scale;
        const int headingX = (c.width - fixture::textFontWidth("choose start level", s)) / 2;
        EXPECT_TRUE(pixelIs(headingX + 1, c.headingY, fixture::TextColours[1]));
        EXPECT_TRUE(pixelIs(headingX + 1, c.headingY + fixture::TextGlyphHeight * s - 1, fixture::TextColours[1]));
        if (c.headingY > 0) {
            EXPECT_TRUE(pixelIs(headingX + 1, c.headingY - 1, fixture::TitleColour));
        }
        const char* entries[] = {"1", "10", "20", "30", "40", "50"};
        for (int i = 0; i < 6; ++i) {
            const int x = (c.width - fixture::bigFontWidth(entries[i], s)) / 2;
            const int y = c.firstY + c.step * s * i;
            if (y >= c.height) break;
            EXPECT_TRUE(pixelIs(x + 1, y, fixture::BigColours[0]));
            // (the 272-line layout's first entry may touch the heading's row)
            if (i > 0) {
                EXPECT_TRUE(pixelIs(x + 1, y - 1, fixture::TitleColour));
            }
        }
        EXPECT_TRUE(pixelIs(20 * s, c.firstY + 2 * s, fixture::CursorColour));
        saveScreenshot(game.video.screen, "start-level-" + std::to_string(c.width) + "x" + std::to_string(c.height));
    }
}
