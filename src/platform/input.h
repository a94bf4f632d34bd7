#pragma once

// Input codes shared by keys and buttons.
enum InputCode {
    CODE_LEFT = 501, CODE_RIGHT = 502, CODE_DOWN = 503, CODE_UP = 504,
    CODE_START = 505, CODE_A = 506, CODE_B = 507, CODE_X = 508, CODE_Y = 509,
    CODE_L = 510, CODE_R = 511,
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

    void init();
    void poll();
    int key(int code) const;
    void lock();
    void clearKeys();
    void clearClick();
};

// Key symbol to code (every unlisted symbol is its own code); -1 for none.
int mapKey(int sym);
// GP2X joystick button number to code; -1 for buttons without a code.
int mapButton(int button);
