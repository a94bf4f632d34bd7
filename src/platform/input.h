#pragma once
#include <SDL.h>

#include "platform/gamepad.h"

// Input codes shared by keys and buttons.
enum InputCode {
    CODE_LEFT = 501, CODE_RIGHT = 502, CODE_DOWN = 503, CODE_UP = 504,
    CODE_START = 505, CODE_A = 506, CODE_B = 507, CODE_X = 508, CODE_Y = 509,
    CODE_L = 510, CODE_R = 511, CODE_SELECT = 512,
    // Escape is read as its own key symbol, like every key without a code.
    CODE_ESCAPE = 27,
};

// Held keys and buttons, the current press, and the one-press lock.
class InputState {
public:
    unsigned char keys[1000] = {};
    int clickX = 0, clickY = 0;
    int pressX = 0, pressY = 0;
    bool pressed = false;
    int lastDown = 0;
    int lockCounter = 0;
    int lockLength = 12;
    int quitRequest = 0;
    // Set by the poll that took a reason to stand the game still (the window
    // lost the focus or was minimised, the pad was pulled out); cleared by the
    // next poll.
    int pauseRequest = 0;
    // How the pad's buttons are numbered; a desktop pad also steers with its
    // hat and its left stick, whose directions held are kept here.
    PadLayout padLayout = PadLayout::Handheld;
    int hatHeld = 0;
    int stickX = 0, stickY = 0;  // -1, 0 or 1

    void init();
    void poll();
    // One event's effect; false for a stick move that changed no direction.
    bool handle(const SDL_Event& event);
    int key(int code) const;
    void lock();
    void clearKeys();
    // One held key reads 0 until it is pressed again.
    void forgetKey(int code);
    void clearClick();

private:
    void press(int code);    // recorded unless the input is locked
    void release(int code);  // and any release unlocks
    void holdDirection(int code, bool held);
    bool moveHat(int value);
    bool moveStick(int axis, int value);
    void changePad(int change);
};

// The player's own commands, which act on every screen and never reach the
// game as keys: the volume keys (and the handheld's volume buttons, with a
// pad of the handheld's layout) and full screen (F11, Alt+Return).
bool isPlayerCommand(const SDL_Event& event, PadLayout layout);
// Carries such a command out; any other event does nothing.
void runPlayerCommand(const SDL_Event& event, PadLayout layout);
// A pad's cross pushed, or its left stick pushed past half way: as much a
// press of the pad as a button.
bool isPadPush(const SDL_Event& event);

// Key symbol to code (every unlisted symbol is its own code); -1 for none.
int mapKey(int sym);
// GP2X joystick button number to code; -1 for buttons without a code.
int mapButton(int button);
// Desktop pad button number to code; -1 for buttons without a code.
int mapDesktopButton(int button);
// A pad button's code under the layout of the pad in use.
inline int mapPadButton(PadLayout layout, int button) {
    return layout == PadLayout::Desktop ? mapDesktopButton(button) : mapButton(button);
}
