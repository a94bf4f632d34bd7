#include "platform/input.h"

#include <SDL.h>

#include <cstring>

#include "platform/event_source.h"
#include "platform/platform_state.h"
#include "platform/typed_key.h"
#include "platform/video.h"
#include "platform/volume_control.h"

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

// A desktop pad numbered the common way: south, east, west and north face
// buttons, the two shoulders, then Back and Start.
int mapDesktopButton(int button) {
    static const int codes[8] = {CODE_A, CODE_B, CODE_X, CODE_Y, CODE_L, CODE_R, 512, CODE_START};
    if (button < 0 || button > 7) return -1;
    return codes[button];
}

namespace {

// The stick counts as pushed past half way and as back once it is within a
// quarter of the middle, so that a thumb resting near the edge of the dead
// zone does not flicker between the two.
constexpr int StickPushed = 16384;
constexpr int StickReleased = 8192;

// Presses that work on every screen and never reach the game as keys.
enum class Command { None, ToggleFullscreen, VolumeUp, VolumeDown };

Command keyCommand(const SDL_keysym& key) {
    switch (key.sym) {
        case SDLK_F11: return Command::ToggleFullscreen;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return (key.mod & KMOD_ALT) ? Command::ToggleFullscreen : Command::None;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Command::VolumeDown;
        case SDLK_PLUS:
        case SDLK_EQUALS:  // '+' without Shift on most keyboards
        case SDLK_KP_PLUS: return Command::VolumeUp;
        default: return Command::None;
    }
}

// The handheld's volume buttons.
Command buttonCommand(int button) {
    if (button == 16) return Command::VolumeUp;
    if (button == 17) return Command::VolumeDown;
    return Command::None;
}

void run(Command command) {
    switch (command) {
        case Command::ToggleFullscreen: setFullscreen(!platformState().video.fullscreen); break;
        case Command::VolumeUp: stepVolume(1); break;
        case Command::VolumeDown: stepVolume(-1); break;
        case Command::None: break;
    }
}

// The command an event carries out, if any.
Command commandOf(const SDL_Event& event, PadLayout layout) {
    if (event.type == SDL_KEYDOWN) return keyCommand(event.key.keysym);
    if (event.type == SDL_JOYBUTTONDOWN && layout == PadLayout::Handheld) return buttonCommand(event.jbutton.button);
    return Command::None;
}

}  // namespace

bool isPlayerCommand(const SDL_Event& event, PadLayout layout) { return commandOf(event, layout) != Command::None; }

void runPlayerCommand(const SDL_Event& event, PadLayout layout) { run(commandOf(event, layout)); }

bool isPadPush(const SDL_Event& event) {
    if (event.type == SDL_JOYHATMOTION) return event.jhat.hat == 0 && event.jhat.value != SDL_HAT_CENTERED;
    if (event.type == SDL_JOYAXISMOTION)
        return event.jaxis.axis <= 1 && (event.jaxis.value <= -StickPushed || event.jaxis.value >= StickPushed);
    return false;
}

void InputState::init() {
    std::memset(keys, 0, sizeof keys);
    clickX = clickY = pressX = pressY = 0;
    pressed = false;
    lastDown = 0;
    lockCounter = 0;
    quitRequest = 0;
    pauseRequest = 0;
    hatHeld = stickX = stickY = 0;
    lockLength = platformState().timer.timerFps / 2;
}

void InputState::press(int code) {
    if (lockCounter != 0 || code < 0) return;
    keys[code] = 1;
    lastDown = code;
}

void InputState::release(int code) {
    if (code < 0) return;
    keys[code] = 0;
    lockCounter = 0;
}

void InputState::holdDirection(int code, bool held) {
    if (held)
        press(code);
    else
        release(code);
}

bool InputState::moveHat(int value) {
    static const struct {
        int bit, code;
    } directions[] = {{SDL_HAT_UP, CODE_UP}, {SDL_HAT_DOWN, CODE_DOWN}, {SDL_HAT_LEFT, CODE_LEFT}, {SDL_HAT_RIGHT, CODE_RIGHT}};
    const int changed = value ^ hatHeld;
    hatHeld = value;
    for (const auto& direction : directions) {
        if (changed & direction.bit) holdDirection(direction.code, (value & direction.bit) != 0);
    }
    return changed != 0;
}

bool InputState::moveStick(int axis, int value) {
    int* held = axis == 0 ? &stickX : axis == 1 ? &stickY : nullptr;
    if (!held) return false;  // triggers and the right stick steer nothing
    int now = *held;
    if (value <= -StickPushed) now = -1;
    else if (value >= StickPushed) now = 1;
    else if (value > -StickReleased && value < StickReleased) now = 0;
    if (now == *held) return false;
    const int lower = axis == 0 ? CODE_LEFT : CODE_UP;
    const int higher = axis == 0 ? CODE_RIGHT : CODE_DOWN;
    if (*held != 0) release(*held < 0 ? lower : higher);
    *held = now;
    if (now != 0) press(now < 0 ? lower : higher);
    return true;
}

void InputState::changePad(int change) {
    // Whatever the old pad held is let go.
    for (int code = CODE_LEFT; code <= 517; ++code) keys[code] = 0;
    lockCounter = 0;
    hatHeld = stickX = stickY = 0;
    switch (change) {
        case PAD_DESKTOP_ATTACHED: padLayout = PadLayout::Desktop; break;
        case PAD_HANDHELD_ATTACHED: padLayout = PadLayout::Handheld; break;
        case PAD_REMOVED:
            padLayout = PadLayout::Handheld;
            pauseRequest = 1;
            break;
        default: break;
    }
}

bool InputState::handle(const SDL_Event& event) {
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
        case SDL_KEYDOWN: {
            const Command command = keyCommand(event.key.keysym);
            if (command != Command::None) {
                run(command);
                break;
            }
            press(mapKey(event.key.keysym.sym));
            break;
        }
        case SDL_KEYUP: {
            // A command key's release is none of the game's business either;
            // Return's is, as Return may have been held before Alt.
            const int code = mapKey(event.key.keysym.sym);
            if (keyCommand(event.key.keysym) != Command::None && code != CODE_START) break;
            if (code >= 0) keys[code] = 0;
            lockCounter = 0;
            break;
        }
        case SDL_JOYBUTTONDOWN: {
            const int button = event.jbutton.button;
            if (padLayout == PadLayout::Handheld && buttonCommand(button) != Command::None) {
                run(buttonCommand(button));
                break;
            }
            press(padLayout == PadLayout::Desktop ? mapDesktopButton(button) : mapButton(button));
            break;
        }
        case SDL_JOYBUTTONUP: {
            const int button = event.jbutton.button;
            if (padLayout == PadLayout::Handheld && buttonCommand(button) != Command::None) break;
            release(padLayout == PadLayout::Desktop ? mapDesktopButton(button) : mapButton(button));
            break;
        }
        case SDL_JOYHATMOTION:
            // The first hat is the pad's cross; a second one steers nothing.
            return event.jhat.hat == 0 && moveHat(event.jhat.value);
        case SDL_JOYAXISMOTION:
            return moveStick(event.jaxis.axis, event.jaxis.value);
        case SDL_ACTIVEEVENT:
            if (event.active.gain == 0 && (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))) {
                pauseRequest = 1;
                // The keys held now will be let go elsewhere, unseen.
                std::memset(keys, 0, sizeof keys);
                lockCounter = 0;
            }
            break;
        case GamepadEvent:
            changePad(event.user.code);
            break;
        case SDL_QUIT:
            // Closing the window ends the game through the normal shutdown.
            quitRequest = 1;
            break;
        default:
            break;
    }
    return true;
}

void InputState::poll() {
    pauseRequest = 0;
    tickVolumeMeter();
    if (lockCounter > 0) --lockCounter;
    if (lockCounter == 0 && pressed) {
        // A held stylus keeps the input locked, renewing the lock each time
        // it runs out.
        clickX = pressX;
        clickY = pressY;
        lock();
    }
    // One event a poll. A stick sends a stream of small moves, though, and
    // those that change no direction are passed over within the same poll,
    // so that they never hold up the presses queued behind them.
    constexpr int MostPassedOver = 64;
    SDL_Event event;
    forgetTypedKey();
    for (int passed = 0; passed <= MostPassedOver; ++passed) {
        if (!takeEvent(event)) return;
        if (event.type == SDL_KEYDOWN) noteTypedKey(TypedKind::Key, event.key.keysym.sym);
        if (event.type == SDL_JOYBUTTONDOWN)
            noteTypedKey(TypedKind::PadButton, event.jbutton.button);
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_JOYHATMOTION)
            noteTypedKey(TypedKind::Other, 0);
        if (handle(event) || event.type != SDL_JOYAXISMOTION) return;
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

void InputState::forgetKey(int code) {
    if (code >= 0 && code < 1000) keys[code] = 0;
}

void InputState::clearClick() {
    pressed = false;
    clickX = clickY = pressX = pressY = 0;
}
