// A new player's first visit, through the real start-up and the main loop's
// dispatch: the sound question, the title menu, the rules and back, the
// credits with and without keys (the title song playing on), a new game down
// to its start, and Exit.
#include <SDL_mixer.h>

#include <filesystem>
#include <functional>

#include "core/asset_loading.h"
#include "core/main_loop.h"
#include "core/media_paths.h"
#include "frontend/starters.h"
#include "screen_test.h"

using namespace testing_support;

namespace {

void tap(SDLKey key) {
    pushKeyDown(key);
    runFrame();
    pushKeyUp(key);
    runFrame();
}

// Frames of the main loop until done() holds; the count, or -1 when it never did.
int runUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int count = 1; count <= limit; ++count) {
        runFrame();
        if (done()) return count;
    }
    return -1;
}

bool inTitleMenu() { return game.state == "intro" && game.subState == "intro"; }

}  // namespace

class TourTest : public ::testing::Test {
protected:
    // A copy of the media set the build generates when it is complete (else
    // the fixture), as the game writes its continue file there; the screen
    // the set was made for, as its configuration says.
    void SetUp() override {
        const std::string dir = media.dir();
        if (generatedMediaComplete()) {
            std::filesystem::copy(generatedMediaDir(), media.path(), std::filesystem::copy_options::recursive);
            std::filesystem::remove(media.path() / "cont.tll");
        } else {
            fixture::writeMedia(dir, 1, 320, 240);
        }
        useMediaDir(dir);
        readConfig();
        const int width = game.screenWidth, height = game.screenHeight, scale = game.scale;
        startHeadless(width, height, scale);
        useMediaDir(dir);
        frameTimerSkipWaits();
    }

    static void snapshot(const std::string& name) {
        saveScreenshot(game.video.screen, "tour-" + name + "-" + std::to_string(game.screenWidth) + "x" +
                                              std::to_string(game.screenHeight));
    }

    TempDir media;
};

TEST_F(TourTest, LoadingKeepsEveryAssetWithItsFrameSize) {
    pushButtonDown(12);  // "Yes" at once
    loadAssets();
    EXPECT_EQ(game.musicVolume, 128);
    EXPECT_EQ(game.effectsVolume, 128);

    const Sprites& sprites = game.sprites;
    struct SheetCase {
        const char* name;
        const sprite& sheet;
        int frame;  // 0: the whole image
    } sheets[] = {
        {"title", sprites.title, 0},        {"logo", sprites.logo, 0},
        {"fruits", sprites.fruits, 16},     {"player", sprites.player, 16},
        {"player appear", sprites.playerAppear, 24},
        {"particle", sprites.particle, 0},  {"particle dot", sprites.particleDot, 2},
        {"smoke", sprites.smoke, 10},       {"exit", sprites.exit, 24},
        {"panel", sprites.hudPanel, 0},     {"credits", sprites.credits, 0},
        {"stats 1", sprites.stats[0], 0},   {"stats 2", sprites.stats[1], 0},
        {"stats 3", sprites.stats[2], 0},   {"stats 4", sprites.stats[3], 0},
    };
    for (const SheetCase& c : sheets) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sheet.surface, nullptr);
        EXPECT_EQ(c.sheet.frameWidth, c.frame ? c.frame * game.scale : c.sheet.imageWidth);
        EXPECT_EQ(c.sheet.frameHeight, c.frame ? c.frame * game.scale : c.sheet.imageHeight);
    }
    for (const sprite& enemy : sprites.enemies) {
        ASSERT_NE(enemy.surface, nullptr);
        EXPECT_EQ(enemy.frameWidth, 16 * game.scale);
        EXPECT_EQ(enemy.frameHeight, 16 * game.scale);
    }
    // The title picture replaced the loading picture in the same sprite.
    EXPECT_EQ(sprites.title.imageWidth, game.screenWidth);
    EXPECT_EQ(game.play.player.framesPerDirection, 4);

    const BitmapFont* fonts[] = {&game.fonts.hud, &game.fonts.popup, &game.fonts.big, &game.fonts.text,
                                 &game.fonts.digits};
    const int spaces[] = {6, 4, 9, 5, 5};
    const int rows[] = {0, 0, 33, 19, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(fonts[i]->surface, nullptr);
        EXPECT_GT(fonts[i]->glyphCount, 0);
        EXPECT_EQ(fonts[i]->spaceWidth, spaces[i] * game.scale);
        EXPECT_EQ(fonts[i]->rowHeight, rows[i] * game.scale);
        EXPECT_EQ(fonts[i]->variant, 0);
    }
    for (const SoundEffect& sound : game.sounds) EXPECT_NE(sound.chunk, nullptr);
}

TEST_F(TourTest, ANewPlayersFirstVisit) {
    // The question: right, then A answers "No".
    pushKeyDown(SDLK_RIGHT);
    pushKeyUp(SDLK_RIGHT);
    pushButtonDown(12);
    pushButtonUp(12);
    loadAssets();
    snapshot("sound-question");
    EXPECT_EQ(game.musicVolume, 0);
    EXPECT_EQ(game.menuChoice, 11);
    game.input.poll();  // the release of A

    // The title menu fades in over one second with its music.
    game.state = "init_intro";
    EXPECT_EQ(runUntil(inTitleMenu), game.fps + 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    const int titleSongStarts = game.music.startsFromTop;
    snapshot("title");

    // How to play, and back.
    tap(SDLK_DOWN);
    tap(SDLK_DOWN);
    pushKeyDown(SDLK_RETURN);
    runFrame();
    EXPECT_EQ(game.state, "howtoplay");
    pushKeyUp(SDLK_RETURN);
    EXPECT_EQ(runUntil([] { return game.subState.empty(); }), game.fps);
    snapshot("rules");
    runFrame();
    EXPECT_EQ(game.state, "howtoplay");
    pushKeyDown(SDLK_SPACE);
    runFrame();
    EXPECT_EQ(game.state, "init_intro");
    pushKeyUp(SDLK_SPACE);
    EXPECT_EQ(runUntil(inTitleMenu), game.fps + 1);
    EXPECT_EQ(game.menuChoice, 0);

    // The credits without a key: three blinds of 26 frames and holds of
    // 101, 151 and 151 frames, sharing their first and last frames.
    for (int i = 0; i < 3; ++i) tap(SDLK_DOWN);
    pushKeyDown(SDLK_RETURN);
    runFrame();
    pushKeyUp(SDLK_RETURN);
    EXPECT_EQ(game.state, "credits");
    EXPECT_EQ(runUntil([] { return game.state != "credits"; }), 3 * 26 + 101 + 151 + 151 - 5 - 1);
    EXPECT_EQ(game.state, "init_intro");
    EXPECT_EQ(runUntil(inTitleMenu), game.fps + 1);

    // The credits again, with a key in every hold.
    for (int i = 0; i < 3; ++i) tap(SDLK_DOWN);
    pushKeyDown(SDLK_RETURN);
    runFrame();
    pushKeyUp(SDLK_RETURN);
    int frames = 1;
    for (const char* hold : {"licz_1", "licz_2", "licz_3"}) {
        frames += runUntil([hold] { return game.subState == hold; });
        snapshot(hold);
        pushKeyDown(SDLK_SPACE);
        runFrame();
        pushKeyUp(SDLK_SPACE);
        ++frames;
    }
    EXPECT_EQ(game.state, "init_intro");
    EXPECT_EQ(frames, 3 * 26 + 3 - 2);
    EXPECT_EQ(runUntil(inTitleMenu), game.fps + 1);
    // The title song played on through the rules and the credits.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(game.music.startsFromTop, titleSongStarts);

    // A new game: medium, level 1.
    pushKeyDown(SDLK_RETURN);
    runFrame();
    EXPECT_EQ(game.state, "poziom_trudnosci");
    EXPECT_EQ(game.menuChoice, 1);
    pushKeyUp(SDLK_RETURN);
    runFrame();
    snapshot("skill");
    pushKeyDown(SDLK_RETURN);
    runFrame();
    EXPECT_EQ(game.state, "wybierz_level");
    EXPECT_EQ(game.menuChoice, 0);
    EXPECT_EQ(game.play.enemySpeed[5], 1.0f);
    EXPECT_EQ(game.play.chaseChance[3], 6);
    pushKeyUp(SDLK_RETURN);
    runFrame();
    snapshot("start-level");
    pushKeyDown(SDLK_RETURN);
    runFrame();
    // Start level, new game and the game's first frame all run in this frame.
    EXPECT_EQ(game.menuChoice, 100);
    EXPECT_EQ(game.state, "gra");
    EXPECT_EQ(game.subState, "przejscie obrazek");
    EXPECT_EQ(game.play.levelIndex, 0);
    EXPECT_EQ(game.play.lives, 9);

    // Into play, then A opens the quit question and A again answers "Yes".
    ASSERT_GT(runUntil([] { return game.subState.empty(); }), 0);
    pushButtonDown(12);
    runFrame();
    EXPECT_TRUE(game.play.quitQuestionOpen);
    pushButtonUp(12);
    runFrame();
    snapshot("quit-question-in-play");
    pushButtonDown(12);
    runFrame();
    pushButtonUp(12);
    EXPECT_EQ(game.state, "intro");
    EXPECT_FALSE(game.play.quitQuestionOpen);
    EXPECT_EQ(runUntil(inTitleMenu), game.fps + 1);
    // After the level's song the title's starts again from its first bar.
    EXPECT_EQ(game.music.startsFromTop, titleSongStarts + 2);

    // "Continue" takes the player back into that level.
    game.play.levelIndex = 33;
    tap(SDLK_DOWN);
    pushKeyDown(SDLK_RETURN);
    runFrame();
    pushKeyUp(SDLK_RETURN);
    EXPECT_EQ(game.state, "gra");
    EXPECT_EQ(game.play.levelIndex, 0);
}

TEST_F(TourTest, ExitEndsTheMainLoop) {
    pushButtonDown(12);
    pushButtonUp(12);
    loadAssets();
    game.state = "init_intro";
    runUntil(inTitleMenu);
    for (int i = 0; i < 4; ++i) tap(SDLK_DOWN);
    pushKeyDown(SDLK_RETURN);
    int frames = 0;
    while (game.running && frames < 100) {
        runFrame();
        ++frames;
    }
    EXPECT_FALSE(game.running);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(game.state, "intro");
}

TEST_F(TourTest, PagesOfTheEndOfAGame) {
    pushButtonDown(12);
    pushButtonUp(12);
    loadAssets();
    game.input.poll();
    game.play.score = 4321;
    struct PageCase {
        const char* name;
        void (*start)();
        const char* state;
    } pages[] = {{"gameover", startGameOver, "gameover"}, {"the-end", startTheEnd, "the_end"}};
    for (const PageCase& page : pages) {
        SCOPED_TRACE(page.name);
        page.start();
        EXPECT_EQ(runUntil([] { return game.subState.empty(); }), game.fps + 1);
        EXPECT_EQ(Mix_Playing(1), 1);
        snapshot(page.name);
        pushMouseDown(10, 10);
        runFrame();
        EXPECT_EQ(game.state, "init_intro");
        EXPECT_EQ(Mix_Playing(1), 0);
        pushMouseUp(10, 10);
        runUntil(inTitleMenu);
    }
    // The quit question over the title picture, with "No" highlighted.
    game.play.quitQuestionOpen = true;
    game.menuChoice = 1;
    game.sprites.title.Blit();
    quitQuestionFrame();
    snapshot("quit-question");
}
