#include "platform/input.h"

#include <SDL.h>

#include <cstring>

#include "core/game_context.h"
#include "platform/event_source.h"

// Keys and buttons share one code space, so a screen never cares where a
// press came from.
//
// Keyboard: the GP2X key symbols 37-40 (left, up, right, down), Return and the
// world keys 193-196 for A, B, X, Y. On a desktop SDL 1.2 reports the arrow
// keys as 273-276, so those steer as well, and letter keys stand in for the
// pad's buttons:
//   arrows = directions, Return / keypad Enter = Start,
//   A = a, B = z, X = s, Y = x, L = q, R = w.
int mapKey(int sym) {
    switch (sym) {
        case 37: return CODE_LEFT;
        case 39: return CODE_RIGHT;
        case 40: return CODE_DOWN;
        case 38: return CODE_UP;
        case SDLK_RETURN: return CODE_START;
        case 193: return CODE_A;
        case 194: return CODE_B;
        case 195: return CODE_X;
        case 196: return CODE_Y;
        case SDLK_LEFT: return CODE_LEFT;
        case SDLK_RIGHT: return CODE_RIGHT;
        case SDLK_DOWN: return CODE_DOWN;
        case SDLK_UP: return CODE_UP;
        case SDLK_KP_ENTER: return CODE_START;
        case SDLK_a: return CODE_A;
        case SDLK_z: return CODE_B;
        case SDLK_s: return CODE_X;
        case SDLK_x: return CODE_Y;
        case SDLK_q: return CODE_L;
        case SDLK_w: return CODE_R;
        default: break;
    }
    // Every other key is its own code; SDL 1.2 symbols all lie below 1000.
    if (sym < 0 || sym >= 1000) return -1;
    return sym;
}

// The GP2X pad arrives as joystick 0 with buttons 0-18. The diagonals share
// one code that no screen reads, so only straight directions move anything.
int mapButton(int button) {
    static const int codes[19] = {
        CODE_UP, 517,  CODE_LEFT, 517,    CODE_DOWN, 517,    CODE_RIGHT,
        517,     CODE_START, 512, CODE_L, CODE_R,    CODE_A, CODE_B,
        CODE_X,  CODE_Y, 515,   516,      517,
    };
    if (button < 0 || button > 18) return -1;
    return codes[button];
}

void InputState::init() {
    std::memset(keys, 0, sizeof keys);
    clickX = clickY = pressX = pressY = 0;
    pressed = false;
    lastDown = 0;
    lockCounter = 0;
    quitRequest = 0;
    lockLength = game.timer.timerFps / 2;
}

void InputState::poll() {
    if (lockCounter > 0) --lockCounter;
    if (lockCounter == 0 && pressed) {
        // A held stylus keeps the input locked, renewing the lock each time
        // it runs out.
        clickX = pressX;
        clickY = pressY;
        lock();
    }
    SDL_Event event;
    if (!takeEvent(event)) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (lockCounter == 0) {
                clickX = pressX = event.button.x;
                clickY = pressY = event.button.y;
                pressed = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            lockCounter = 0;
            clickX = clickY = pressX = pressY = 0;
            pressed = false;
            break;
        case SDL_KEYDOWN:
            if (lockCounter == 0) {
                int code = mapKey(event.key.keysym.sym);
                if (code >= 0) {
                    keys[code] = 1;
                    lastDown = code;
                }
            }
            break;
        case SDL_KEYUP: {
            int code = mapKey(event.key.keysym.sym);
            if (code >= 0) keys[code] = 0;
            lockCounter = 0;
            break;
        }
        case SDL_JOYBUTTONDOWN: {
            int code = mapButton(event.jbutton.button);
            if (lockCounter == 0 && code >= 0) {
                keys[code] = 1;
                lastDown = code;
            }
            break;
        }
        case SDL_JOYBUTTONUP: {
            int code = mapButton(event.jbutton.button);
            if (code >= 0) {
                lockCounter = 0;
                keys[code] = 0;
            }
            break;
        }
        case SDL_QUIT:
            // Closing the window ends the game through the normal shutdown.
            quitRequest = 1;
            break;
        default:
            break;
    }
}

int InputState::key(int code) const {
    if (lockCounter > 0 || code < 0 || code >= 1000) return 0;
    return keys[code];
}

void InputState::lock() { lockCounter = lockLength; }

void InputState::clearKeys() {
    std::memset(keys, 0, sizeof keys);
    lastDown = 0;
}

void InputState::clearClick() {
    pressed = false;
    clickX = clickY = pressX = pressY = 0;
}
