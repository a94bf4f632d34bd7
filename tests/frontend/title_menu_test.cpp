// The title menu: its entry with the crossfade, moving, confirming, clicking
// and what each entry leads to.
#include <cstring>
#include <filesystem>
#include <vector>

#include "frontend/starters.h"
#include "frontend/title_menu.h"
#include "game/continue_file.h"
#include "game/level_setup.h"
#include "game/play_screen.h"
#include "screen_test.h"
#include "support/opening_phases.h"

using namespace testing_support;
using fixture::pixelIs;

class TitleMenuTest : public ScreenTest {
protected:
    void SetUp() override { openScreen(); }
    // Screen y of entry i on the 320 x 240 screen.
    static int entryY(int i) { return 70 + 33 * i; }
    static int entryX(const char* text) { return (320 - fixture::bigFontWidth(text, 1)) / 2; }
    // The fixture's level at index, set up as a game in progress would have it.
    void playLevel(int index) {
        ASSERT_TRUE(loadLevels(game.mediaDir, "data.lvl"));
        game.play.levelIndex = index;
        setupLevel();
    }
    // The title menu, then "Continue" chosen with the keys.
    void chooseContinue() {
        enterTitleMenu();
        tapKey(introFrame, SDLK_DOWN);
        pushKeyDown(SDLK_RETURN);
        frame(introFrame);
    }
};

TEST_F(TitleMenuTest, EntryFadesInOverOneSecondBeforeTheMenuTakesInput) {
    game.menuChoice = 7;
    game.play.quitQuestionOpen = true;
    initIntroFrame();
    EXPECT_EQ(game.state, "intro");
    EXPECT_EQ(game.subState, "przejscie obrazek");
    EXPECT_EQ(game.menuChoice, 0);
    EXPECT_FALSE(game.play.quitQuestionOpen);
    EXPECT_EQ(game.fader.fadeKind, 1);
    EXPECT_EQ(game.fader.frames, game.fps);

    // A press during the fade is not acted on by the menu.
    pushKeyDown(SDLK_DOWN);
    frame(introFrame);
    EXPECT_EQ(game.menuChoice, 0);
    int count = 1;
    while (game.subState != "intro") {
        frame(introFrame);
        ++count;
        ASSERT_LT(count, 100);
    }
    EXPECT_EQ(count, game.fps + 1);
    // The menu is drawn in the very frame the fade ends.
    EXPECT_TRUE(pixelIs(entryX("New game") + 1, entryY(0) + 1, fixture::BigColours[0]));
    EXPECT_TRUE(pixelIs(21, entryY(0) + 3, fixture::CursorColour));
}

TEST_F(TitleMenuTest, DirectionsMoveWithinTheFiveEntries) {
    struct MoveCase {
        const char* name;
        std::vector<SDLKey> taps;
        int choice;
    } cases[] = {
        {"down once", {SDLK_DOWN}, 1},
        {"down to exit", {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, 4},
        {"down past exit", {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, 4},
        {"up on new game", {SDLK_UP}, 0},
        {"down, down, up", {SDLK_DOWN, SDLK_DOWN, SDLK_UP}, 1},
        {"left and right do nothing", {SDLK_RIGHT, SDLK_LEFT}, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        enterTitleMenu();
        for (SDLKey key : c.taps) tapKey(introFrame, key);
        EXPECT_EQ(game.menuChoice, c.choice);
        EXPECT_EQ(game.state, "intro");
        EXPECT_TRUE(pixelIs(21, entryY(c.choice) + 3, fixture::CursorColour));
    }
}

TEST_F(TitleMenuTest, HoldingDownRepeatsAfterTheLock) {
    enterTitleMenu();
    pushKeyDown(SDLK_DOWN);
    frame(introFrame);
    EXPECT_EQ(game.menuChoice, 1);
    frames(introFrame, game.input.lockLength - 1);
    EXPECT_EQ(game.menuChoice, 1);
    frame(introFrame);
    EXPECT_EQ(game.menuChoice, 2);
}

// Start, A, B, X, Y, L and R all confirm, from the keyboard or the buttons.
TEST_F(TitleMenuTest, EveryConfirmingCodeStartsANewGame) {
    const int buttons[] = {8, 12, 13, 14, 15, 10, 11};
    const SDLKey keys[] = {SDLK_RETURN, static_cast<SDLKey>(193), static_cast<SDLKey>(194),
                           static_cast<SDLKey>(195), static_cast<SDLKey>(196)};
    auto checkNewGame = [] {
        EXPECT_EQ(game.state, "poziom_trudnosci");
        EXPECT_EQ(game.subState, "");
        EXPECT_EQ(game.menuChoice, 1);
        EXPECT_EQ(game.input.lastDown, 0);
    };
    for (int button : buttons) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        enterTitleMenu();
        pushButtonDown(button);
        frame(introFrame);
        checkNewGame();
    }
    for (SDLKey key : keys) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        enterTitleMenu();
        pushKeyDown(key);
        frame(introFrame);
        checkNewGame();
    }
    // Select, the volume buttons and the diagonals confirm nothing.
    for (int button : {9, 16, 17, 1, 18}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        enterTitleMenu();
        pushButtonDown(button);
        frame(introFrame);
        EXPECT_EQ(game.state, "intro");
        EXPECT_EQ(game.menuChoice, 0);
    }
}

TEST_F(TitleMenuTest, EachEntryLeadsToItsScreen) {
    struct EntryCase {
        int entry;
        const char* text;
        const char* state;
        const char* subState;
        int choiceAfter;
        bool running;
    } cases[] = {
        {0, "New game", "poziom_trudnosci", "", 1, true},
        {1, "Continue", "intro", "intro", 1, true},  // no continue file: nothing happens
        {2, "How to play", "howtoplay", "przejscie_1", 12, true},
        {3, "Credits", "credits", "przejscie_1", 13, true},
        {4, "Exit", "intro", "intro", 14, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.text);
        // By keys: move to the entry, confirm.
        enterTitleMenu();
        for (int i = 0; i < c.entry; ++i) tapKey(introFrame, SDLK_DOWN);
        pushKeyDown(SDLK_RETURN);
        frame(introFrame);
        EXPECT_EQ(game.state, c.state);
        EXPECT_EQ(game.subState, c.subState);
        EXPECT_EQ(game.menuChoice, c.choiceAfter);
        EXPECT_EQ(game.running, c.running);
        pushKeyUp(SDLK_RETURN);
        game.running = true;

        // By a press on the entry's text, whatever is highlighted.
        enterTitleMenu();
        drainEvents();
        pushMouseDown(entryX(c.text) + 2, entryY(c.entry) + 5);
        frame(introFrame);
        EXPECT_EQ(game.state, c.state);
        EXPECT_EQ(game.subState, c.subState);
        EXPECT_EQ(game.menuChoice, c.choiceAfter);
        EXPECT_EQ(game.running, c.running);
        game.running = true;
        pushMouseUp(0, 0);
        game.input.poll();
    }
}

TEST_F(TitleMenuTest, PressesBesideTheEntriesDoNothing) {
    enterTitleMenu();
    for (auto [x, y] : {std::pair{entryX("New game") - 1, entryY(0) + 5}, std::pair{160, entryY(0)},
                        std::pair{160, entryY(4) + 33}, std::pair{5, 5}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        tapScreen(introFrame, x, y);
        EXPECT_EQ(game.state, "intro");
        EXPECT_EQ(game.menuChoice, 0);
    }
}

TEST_F(TitleMenuTest, EntriesStartLowerOnTallerScreens) {
    struct LayoutCase {
        int width, height, scale, firstY;
    } cases[] = {
        {320, 240, 1, 70},
        {480, 272, 1, 90},
        {640, 480, 2, 140},
        {400, 300, 1, 90},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " scale " << c.scale);
        openScreen(c.width, c.height, c.scale);
        enterTitleMenu();
        tapKey(introFrame, SDLK_DOWN);
        const int s = c.scale;
        const char* entries[] = {"New game", "Continue", "How to play", "Credits", "Exit"};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(entries[i]);
            const int y = c.firstY + 33 * s * i;
            const int x = (c.width - fixture::bigFontWidth(entries[i], s)) / 2;
            EXPECT_TRUE(pixelIs(x + 1, y + 1, fixture::BigColours[0]));
            EXPECT_TRUE(pixelIs(x - 1, y + 1, fixture::TitleColour));
            EXPECT_TRUE(pixelIs(x + 1, y - 1, fixture::TitleColour));
            // The cursor, frame 0 of the player, points at "Continue".
            const fixture::Rgb cursorArea = i == 1 ? fixture::CursorColour : fixture::TitleColour;
            EXPECT_TRUE(pixelIs(20 * s, y + 2 * s, cursorArea));
            EXPECT_TRUE(pixelIs(20 * s + 16 * s - 1, y + 2 * s + 16 * s - 1, cursorArea));
        }
        EXPECT_TRUE(pixelIs(20 * s - 1, c.firstY + 33 * s + 2 * s, fixture::TitleColour));
        saveScreenshot(game.video.screen, "title-" + std::to_string(c.width) + "x" + std::to_string(c.height));
    }
}

TEST_F(TitleMenuTest, ContinueResumesTheSavedGame) {
    playLevel(7);
    game.play.score = 4242;
    game.play.lives = 3;
    ASSERT_TRUE(writeContinueFile());
    game.play.levelIndex = 0;
    game.play.score = 0;
    game.play.lives = 9;

    chooseContinue();
    EXPECT_EQ(game.state, "gra");
    EXPECT_EQ(game.subState, "przejscie obrazek");
    EXPECT_EQ(game.play.levelIndex, 7);
    EXPECT_EQ(game.play.score, 4242);
    EXPECT_EQ(game.play.lives, 3);
    EXPECT_EQ(game.input.lastDown, 0);
}

namespace {

bool sameSurface(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->BitsPerPixel != b->format->BitsPerPixel) return false;
    const size_t rowBytes = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        rowBytes) != 0)
            return false;
    }
    return true;
}

}  // namespace

TEST_F(TitleMenuTest, ContinuedGameFadesInTheMazeAloneAndAppearsInFull) {
    playLevel(3);
    game.play.score = 4242;
    game.play.stepCount = 9;
    game.play.phaseTimer = 33;  // as play leaves it after the player's appearing
    ASSERT_TRUE(writeContinueFile());

    chooseContinue();
    ASSERT_EQ(game.subState, "przejscie obrazek");

    // The fade's target is the maze scene without the score, lives and "X".
    SDL_Surface* target = game.video.screen2[1];
    drawMazeScene();
    EXPECT_TRUE(sameSurface(target, game.video.screen));
    drawHud();
    EXPECT_FALSE(sameSurface(target, game.video.screen));

    // The appear phases run their whole length; the game's figures stay.
    EXPECT_EQ(playOpening(200), (OpeningPhases{{"przejscie obrazek", 26}, {"pokaz_enemy", 1},
                                              {"fade_in_enemy", 38}, {"fade_in_ja", 33}}));
    EXPECT_EQ(game.play.score, 4242);
    EXPECT_EQ(game.play.stepCount, 9);
}

// Whether any pixel of the text font's yellow row lies in the gap between the
// logo and "New game", where the title menu puts its note.
static bool noteShown() {
    for (int y = 70 - 20; y < 70; ++y)
        for (int x = 0; x < 320; ++x)
            if (pixelIs(x, y, fixture::TextColours[1])) return true;
    return false;
}

TEST_F(TitleMenuTest, ContinueFromADamagedFileStaysInTheMenuAndSaysSoForAWhile) {
    media.write("cont.tll", "7 0 0 0 garbage");
    enterTitleMenu();
    testing::internal::CaptureStderr();
    pushMouseDown(entryX("Continue") + 2, entryY(1) + 5);
    frame(introFrame);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cont.tll"), std::string::npos);
    EXPECT_EQ(game.state, "intro");
    EXPECT_EQ(game.menuChoice, 1);
    EXPECT_EQ(game.play.levelIndex, 0);
    EXPECT_EQ(readWholeFile(media.path() / "cont.tll"), "7 0 0 0 garbage");

    pushMouseUp(entryX("Continue") + 2, entryY(1) + 5);
    frame(introFrame);
    EXPECT_TRUE(noteShown());
    frames(introFrame, 4 * game.fps - 1);  // four seconds of frames with the note
    EXPECT_TRUE(noteShown());
    frame(introFrame);
    EXPECT_FALSE(noteShown());
}

TEST_F(TitleMenuTest, ContinueWithoutASavedGameShowsNothing) {
    enterTitleMenu();
    pushMouseDown(entryX("Continue") + 2, entryY(1) + 5);
    frame(introFrame);
    pushMouseUp(entryX("Continue") + 2, entryY(1) + 5);
    frame(introFrame);
    EXPECT_EQ(game.state, "intro");
    EXPECT_EQ(game.menuChoice, 1);
    EXPECT_FALSE(noteShown());
}

TEST_F(TitleMenuTest, YesOnTheQuitQuestionThatCannotSaveSaysSoOnTheTitleMenu) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "a folder that takes the save" : "a save that cannot be written");
        if (!writable) std::filesystem::create_directory(media.path() / "cont.tll.new");
        game.state = "gra";
        game.subState = "";
        game.menuChoice = 0;
        game.play.quitQuestionOpen = true;
        testing::internal::CaptureStderr();
        pushButtonDown(12);
        frame(quitQuestionFrame);
        pushButtonUp(12);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("Couldn't save") == std::string::npos, writable);
        ASSERT_EQ(game.state, "intro");
        for (int i = 0; i <= game.fps; ++i) frame(introFrame);
        ASSERT_EQ(game.subState, "intro");
        frame(introFrame);
        EXPECT_EQ(noteShown(), !writable);
    }
}
