// Watching a recorded game (a records entry, a demo) changes nothing of the
// player's: the recording's own volume and full-screen keys do nothing, the
// watcher's work as ever, a pad plugged in meanwhile is the player's after
// the watch, and the pad's cross ends the watch as any button does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "platform/gamepad.h"
#include "program_folder.h"
#include "records/watch.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

void frames(int count) {
    for (int i = 0; i < count; ++i) {
        runFrame();
        finishFrame();
    }
}

// The kept run of level 1 with the recording player's volume-up and F11
// pressed and let go before its first move.
std::string keptRunWithPlayerCommands() {
    std::ifstream kept(fs::path(buildFolder("GROVETIDE_SOURCE_DIR")) / "tests/replays/level-01-easy.rec");
    std::ostringstream out;
    std::string line;
    while (std::getline(kept, line)) {
        out << line << '\n';
        if (line == "at 75") out << "90 kd 61\n91 ku 61\n92 kd 292\n93 ku 292\n";
    }
    return out.str();
}

void backToTitle() { game.state = "init_intro"; }

}  // namespace

TEST(Watch, ChangesNothingOfThePlayersAndAnyPressOfThePadEndsIt) {
    ProgramFolder folder;
    WorkingFolder inside(folder.path());
    ASSERT_TRUE(startProgramHere());
    drainEvents();
    pushKeyDown(SDLK_RETURN);  // "Enable Sound?" "Yes"
    pushKeyUp(SDLK_RETURN);
    startGame();
    frames(40);
    // The player turns the sound down a little, so that a louder step shows.
    for (int press = 0; press < 2; ++press) {
        pushKeyDown(SDLK_MINUS);
        pushKeyUp(SDLK_MINUS);
    }
    frames(6);
    std::ofstream(folder.path() / "watched.rec") << keptRunWithPlayerCommands();
    const int volume = game.musicVolume;
    const bool fullscreen = game.video.fullscreen;
    ASSERT_EQ(game.input.padLayout, PadLayout::Handheld);

    std::string problem;
    ASSERT_TRUE(startWatching((folder.path() / "watched.rec").string(), backToTitle, problem)) << problem;
    frames(120);  // past the recorded volume key and F11
    ASSERT_TRUE(watching());
    EXPECT_EQ(game.musicVolume, volume) << "the recording's volume key changed the player's volume";
    EXPECT_EQ(game.video.fullscreen, fullscreen) << "the recording's F11 changed the window";

    // The watcher's own volume key works and does not end the watch; a pad
    // plugged in is noted.
    pushKeyDown(SDLK_MINUS);
    pushKeyUp(SDLK_MINUS);
    pushGamepadEvent(PAD_DESKTOP_ATTACHED);
    frames(3);
    ASSERT_TRUE(watching());
    EXPECT_LT(game.musicVolume, volume);
    const int lowered = game.musicVolume;

    // The pad's cross pushed ends the watch.
    pushHat(0, SDL_HAT_UP);
    frames(2);
    EXPECT_FALSE(watching());
    EXPECT_EQ(game.musicVolume, lowered);
    EXPECT_EQ(game.input.padLayout, PadLayout::Desktop) << "the pad plugged in during the watch was lost";
}
