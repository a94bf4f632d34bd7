#pragma once
// Pads come and go while the game runs: the watcher notices a pad plugged in
// or pulled out and says so through the event queue, so that the input poll
// learns of it the way it learns of everything else (and a recording of the
// events holds it too).
#include <SDL.h>

#include <string>

// How a pad's buttons are numbered. The handheld's control is buttons alone
// (0-18, directions included); a desktop pad reports a hat or sticks and
// numbers its face buttons south, east, west, north, then the shoulders.
enum class PadLayout { Handheld, Desktop };

// The queued event that announces a change: user.code is one of PadChange.
constexpr Uint8 GamepadEvent = SDL_USEREVENT + 4;
enum PadChange { PAD_HANDHELD_ATTACHED = 1, PAD_DESKTOP_ATTACHED = 2, PAD_REMOVED = 3 };

void pushGamepadEvent(PadChange change);

// What the watcher knows. deviceListStamp tells whether the system's list of
// input devices may have changed (a different value than last time); tests
// replace it.
struct GamepadWatch {
    long long (*deviceListStamp)() = nullptr;
    long long lastStamp = 0;
    int framesToSecondLook = 0;
    bool open = false;
    std::string name;
};
extern GamepadWatch gamepadWatch;

// At start-up: opens joystick 0 when there is one (with the message the game
// has always given when that fails) and announces a desktop pad.
void openGamepad();
// Once a frame: when the device list changed, looks again for pad 0 (and once
// more a second later, when the system has let the game open the new device)
// and announces a pad that went or came.
void watchGamepads();
// The layout of a pad with these numbers of hats and axes.
PadLayout padLayoutOf(int hats, int axes);
