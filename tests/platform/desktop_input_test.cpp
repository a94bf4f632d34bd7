// What a desktop adds to the input: a pad with a cross and sticks, pads that
// come and go, the window losing the focus, and the keys that work on every
// screen (full screen, volume) without ever reaching the game as presses.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "game/game_context.h"
#include "platform/gamepad.h"
#include "platform/input.h"
#include "platform/volume_control.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

InputState& input() { return game.input; }

void pollAll() {
    for (int i = 0; i < 64; ++i) input().poll();
}

class DesktopInput : public testing::Test {
protected:
    void SetUp() override {
        drainEvents();
        startHeadless();
    }
    void TearDown() override { drainEvents(); }
};

using Inject = void (*)();

}  // namespace

TEST_F(DesktopInput, ADesktopPadSteersWithItsCrossAndLeftStickAndConfirmsWithItsButtons) {
    struct Case {
        const char* name;
        Inject inject;
        std::vector<int> held;  // codes held afterwards; the last is the last press
    } cases[] = {
        {"cross up", [] { pushHat(0, SDL_HAT_UP); }, {CODE_UP}},
        {"cross right", [] { pushHat(0, SDL_HAT_RIGHT); }, {CODE_RIGHT}},
        {"cross down", [] { pushHat(0, SDL_HAT_DOWN); }, {CODE_DOWN}},
        {"cross left", [] { pushHat(0, SDL_HAT_LEFT); }, {CODE_LEFT}},
        {"cross up-right holds both", [] { pushHat(0, SDL_HAT_RIGHTUP); }, {CODE_UP, CODE_RIGHT}},
        {"cross let go", [] { pushHat(0, SDL_HAT_UP); pushHat(0, SDL_HAT_CENTERED); }, {}},
        {"a second hat", [] { pushHat(1, SDL_HAT_UP); }, {}},
        {"stick left", [] { pushAxis(0, -20000); }, {CODE_LEFT}},
        {"stick right", [] { pushAxis(0, 20000); }, {CODE_RIGHT}},
        {"stick up", [] { pushAxis(1, -32768); }, {CODE_UP}},
        {"stick down", [] { pushAxis(1, 32767); }, {CODE_DOWN}},
        {"stick in the dead zone", [] { pushAxis(0, 12000); pushAxis(1, -12000); }, {}},
        {"stick from left to right", [] { pushAxis(0, -20000); pushAxis(0, 20000); }, {CODE_RIGHT}},
        {"trigger at rest", [] { pushAxis(2, -32768); }, {}},
        {"south", [] { pushButtonDown(0); }, {CODE_A}},
        {"east", [] { pushButtonDown(1); }, {CODE_B}},
        {"west", [] { pushButtonDown(2); }, {CODE_X}},
        {"north", [] { pushButtonDown(3); }, {CODE_Y}},
        {"left shoulder", [] { pushButtonDown(4); }, {CODE_L}},
        {"right shoulder", [] { pushButtonDown(5); }, {CODE_R}},
        {"start", [] { pushButtonDown(7); }, {CODE_START}},
        {"south released", [] { pushButtonDown(0); pushButtonUp(0); }, {}},
        {"guide", [] { pushButtonDown(8); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHeadless();
        pushGamepadEvent(PAD_DESKTOP_ATTACHED);
        c.inject();
        pollAll();
        for (int code = 0; code < 1000; ++code) {
            const bool expected = std::find(c.held.begin(), c.held.end(), code) != c.held.end();
            EXPECT_EQ(input().keys[code], expected ? 1 : 0) << "code " << code;
        }
        if (!c.held.empty()) {
            EXPECT_EQ(input().lastDown, c.held.back());
        }
    }
}

TEST_F(DesktopInput, TheHandheldsButtonsKeepTheirOwnTable) {
    for (bool announced : {false, true}) {
        SCOPED_TRACE(announced ? "announced" : "as at start-up");
        startHeadless();
        if (announced) pushGamepadEvent(PAD_HANDHELD_ATTACHED);
        pushButtonDown(0);  // the handheld's up
        pushButtonDown(12);  // its A
        pollAll();
        EXPECT_EQ(input().keys[CODE_UP], 1);
        EXPECT_EQ(input().keys[CODE_A], 1);
    }
}

TEST_F(DesktopInput, TheStickLetsGoOnlyNearTheMiddleAndUnlocksThen) {
    pushGamepadEvent(PAD_DESKTOP_ATTACHED);
    pushAxis(0, 20000);
    pollAll();
    input().lock();
    pushAxis(0, 12000);  // eased back, still pushed
    pollAll();
    EXPECT_EQ(input().keys[CODE_RIGHT], 1);
    input().lock();
    pushAxis(0, 4000);
    pollAll();
    EXPECT_EQ(input().keys[CODE_RIGHT], 0);
    EXPECT_EQ(input().lockCounter, 0);
}

TEST_F(DesktopInput, SmallStickMovesDoNotHoldUpTheNextPress) {
    pushGamepadEvent(PAD_DESKTOP_ATTACHED);
    input().poll();
    for (int i = 0; i < 40; ++i) pushAxis(i % 2, 100 * i);
    pushKeyDown(SDLK_a);
    input().poll();
    EXPECT_EQ(input().keys[CODE_A], 1);
}

TEST_F(DesktopInput, APadPulledOutLetsGoOfItsButtonsAndAsksToStandStill) {
    pushGamepadEvent(PAD_DESKTOP_ATTACHED);
    pushHat(0, SDL_HAT_UP);
    pushButtonDown(0);
    pollAll();
    ASSERT_EQ(input().keys[CODE_UP], 1);
    pushGamepadEvent(PAD_REMOVED);
    input().poll();
    EXPECT_EQ(input().pauseRequest, 1);
    EXPECT_EQ(input().keys[CODE_UP], 0);
    EXPECT_EQ(input().keys[CODE_A], 0);
    EXPECT_EQ(input().padLayout, PadLayout::Handheld);
    // A request lasts one poll: the screen of that frame decides what it means.
    input().poll();
    EXPECT_EQ(input().pauseRequest, 0);
}

TEST_F(DesktopInput, TheWatcherAnnouncesAPadThatIsGone) {
    static long long stamp = 1;
    gamepadWatch = GamepadWatch{};
    gamepadWatch.deviceListStamp = [] { return stamp; };
    gamepadWatch.lastStamp = stamp;
    gamepadWatch.open = true;  // as if a pad had been open since start-up
    gamepadWatch.name = "a pad no longer there";

    watchGamepads();  // nothing changed: nothing to say
    input().poll();
    EXPECT_EQ(input().pauseRequest, 0);

    stamp = 2;  // the device list changed; no pad is left on this machine
    watchGamepads();
    input().poll();
    EXPECT_EQ(input().pauseRequest, 1);
    EXPECT_FALSE(gamepadWatch.open);
    for (int frame = 0; frame < 30; ++frame) {
        watchGamepads();  // the second look finds nothing new either
        input().poll();
        EXPECT_EQ(input().pauseRequest, 0) << "frame " << frame;
    }
    gamepadWatch = GamepadWatch{};
}

TEST_F(DesktopInput, LosingTheKeyboardOrBeingMinimisedAsksToStandStill) {
    struct Case {
        const char* name;
        bool gain;
        int state;
        int pause;
    } cases[] = {
        {"focus lost", false, SDL_APPINPUTFOCUS, 1},
        {"minimised", false, SDL_APPACTIVE, 1},
        {"focus and mouse lost together", false, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, 1},
        {"the mouse left the window", false, SDL_APPMOUSEFOCUS, 0},
        {"focus back", true, SDL_APPINPUTFOCUS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHeadless();
        pushKeyDown(SDLK_RIGHT);
        input().poll();
        pushActive(c.gain, c.state);
        input().poll();
        EXPECT_EQ(input().pauseRequest, c.pause);
        // A key held while the window loses the keyboard is released unseen.
        EXPECT_EQ(input().keys[CODE_RIGHT], c.pause ? 0 : 1);
    }
}

TEST_F(DesktopInput, F11AndAltReturnToggleFullScreenKeepingThePicture) {
    struct Case {
        const char* name;
        SDLKey sym;
        SDLMod mod;
        bool toggles;
    } cases[] = {
        {"F11", SDLK_F11, KMOD_NONE, true},
        {"Alt+Return", SDLK_RETURN, KMOD_LALT, true},
        {"AltGr+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, true},
        {"Return alone", SDLK_RETURN, KMOD_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHeadless();
        SDL_FillRect(game.video.screen, nullptr, SDL_MapRGB(game.video.screen->format, 0, 160, 80));
        Uint8 r0, g0, b0;
        readPixel(game.video.screen, 100, 100, r0, g0, b0);
        for (bool expected : {c.toggles, false}) {
            pushKeyDown(c.sym, c.mod);
            pushKeyUp(c.sym, c.mod);
            input().poll();
            EXPECT_EQ(game.video.fullscreen, expected);
            Uint8 r, g, b;
            readPixel(game.video.screen, 100, 100, r, g, b);
            EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({r0, g0, b0})) << "the picture survives the new mode";
            EXPECT_EQ(input().lastDown, c.toggles ? 0 : CODE_START) << "a command is no key for the game";
            input().poll();
            EXPECT_EQ(input().keys[CODE_START], 0);
        }
    }
}

TEST_F(DesktopInput, VolumeKeysStepMusicAndEffectsInEighths) {
    struct Case {
        const char* name;
        Inject press;
        int start, after;
    } cases[] = {
        {"minus", [] { pushKeyDown(SDLK_MINUS); }, 128, 112},
        {"keypad minus", [] { pushKeyDown(SDLK_KP_MINUS); }, 128, 112},
        {"plus", [] { pushKeyDown(SDLK_PLUS); }, 0, 16},
        {"equals, plus without Shift", [] { pushKeyDown(SDLK_EQUALS); }, 0, 16},
        {"keypad plus", [] { pushKeyDown(SDLK_KP_PLUS); }, 64, 80},
        {"the handheld's volume up", [] { pushButtonDown(16); }, 48, 64},
        {"the handheld's volume down", [] { pushButtonDown(17); }, 48, 32},
        {"no louder than the loudest", [] { pushKeyDown(SDLK_PLUS); }, 128, 128},
        {"no softer than silence", [] { pushKeyDown(SDLK_MINUS); }, 0, 0},
        {"a level between steps", [] { pushKeyDown(SDLK_MINUS); }, 100, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startHeadless();
        game.musicVolume = game.effectsVolume = c.start;
        c.press();
        input().poll();
        EXPECT_EQ(game.musicVolume, c.after);
        EXPECT_EQ(game.effectsVolume, c.after);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.after);
        EXPECT_EQ(input().lastDown, 0) << "a volume key leaves no page";
        EXPECT_EQ(volumeMeterFrames(), game.fps);
    }
}

TEST_F(DesktopInput, TheVolumeMeterShowsForASecondAndNeverStaysInThePicture) {
    SDL_Surface* screen = game.video.screen;
    const Uint32 backdrop = SDL_MapRGB(screen->format, 200, 40, 40);
    SDL_FillRect(screen, nullptr, backdrop);
    auto meterPixel = [&] {
        Uint8 r, g, b;
        readPixel(screen, 8, 8, r, g, b);
        return std::vector<int>{r, g, b};
    };
    const std::vector<int> before = meterPixel();

    game.musicVolume = game.effectsVolume = 64;
    pushKeyDown(SDLK_PLUS);
    input().poll();
    drawVolumeMeter(screen);
    EXPECT_NE(meterPixel(), before) << "shown on the frame presented";
    saveScreenshot(screen, "volume-meter");
    eraseVolumeMeter(screen);
    EXPECT_EQ(meterPixel(), before) << "gone from the picture the game keeps";

    for (int frame = 0; frame < game.fps; ++frame) input().poll();
    EXPECT_EQ(volumeMeterFrames(), 0);
    drawVolumeMeter(screen);
    EXPECT_EQ(meterPixel(), before) << "a second later the meter is gone";
}
