// What the page calls in the game: the screen to copy to its canvas, and the
// keyboard, the mouse and the page's focus, which it hands to SDL as SDL's
// own video driver would, so that SDL keeps the keys' and buttons' state and
// its key repeat, and the game sees a lost focus as on a desktop. A gamepad
// arrives as the desktop game's pad does: announced, then its events queued.
#include <SDL.h>
#include <emscripten.h>

#include "platform/gamepad.h"

extern "C" {
// SDL's entry points for its video drivers' input (SDL_events_c.h).
int SDL_PrivateKeyboard(Uint8 state, SDL_keysym* key);
int SDL_PrivateMouseButton(Uint8 state, Uint8 button, Sint16 x, Sint16 y);
int SDL_PrivateMouseMotion(Uint8 buttonstate, int relative, Sint16 x, Sint16 y);
int SDL_PrivateAppActive(Uint8 gain, Uint8 state);

// The screen as the page reads it: pixels (RGB 565), width, height, pitch in
// bytes; all zero before the game has opened its screen.
EMSCRIPTEN_KEEPALIVE const int* grovetide_screen() {
    static int layout[4];
    const SDL_Surface* screen = SDL_GetVideoSurface();
    layout[0] = screen ? static_cast<int>(reinterpret_cast<uintptr_t>(screen->pixels)) : 0;
    layout[1] = screen ? screen->w : 0;
    layout[2] = screen ? screen->h : 0;
    layout[3] = screen ? screen->pitch : 0;
    return layout;
}

EMSCRIPTEN_KEEPALIVE void grovetide_key(int down, int sym, int unicode) {
    SDL_keysym key{};
    key.sym = static_cast<SDLKey>(sym);
    key.unicode = static_cast<Uint16>(unicode);
    SDL_PrivateKeyboard(down ? SDL_PRESSED : SDL_RELEASED, &key);
}

EMSCRIPTEN_KEEPALIVE void grovetide_mouse_button(int down, int button, int x, int y) {
    SDL_PrivateMouseButton(down ? SDL_PRESSED : SDL_RELEASED, static_cast<Uint8>(button), static_cast<Sint16>(x),
                           static_cast<Sint16>(y));
}

EMSCRIPTEN_KEEPALIVE void grovetide_mouse_motion(int x, int y) {
    SDL_PrivateMouseMotion(0, 0, static_cast<Sint16>(x), static_cast<Sint16>(y));
}

// The page hidden (another tab) or the window left: the keyboard's focus is
// gone, as a desktop window manager tells SDL.
EMSCRIPTEN_KEEPALIVE void grovetide_focus(int gained) {
    SDL_PrivateAppActive(gained ? 1 : 0, SDL_APPINPUTFOCUS);
}

// ---- the gamepad: a browser's "standard" pad as a desktop pad --------------

namespace {
// The standard mapping's buttons (the Gamepad API's numbering) that the
// desktop pad has: the face buttons and shoulders keep their numbers, Back
// and Start take the desktop layout's 6 and 7, and the cross is a hat.
constexpr int StandardBack = 8, StandardStart = 9, StandardCrossUp = 12, StandardCrossLast = 15;
constexpr int DesktopBack = 6, DesktopStart = 7;
// The cross's buttons up, down, left, right as hat bits.
constexpr Uint8 CrossBits[] = {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT};

Uint8 crossHeld = SDL_HAT_CENTERED;
}  // namespace

// A pad came (1) or went (0). Either way the game lets go of all that the
// pad held before, so the cross starts from the middle again.
EMSCRIPTEN_KEEPALIVE void grovetide_pad_attached(int attached) {
    crossHeld = SDL_HAT_CENTERED;
    pushGamepadEvent(attached ? PAD_DESKTOP_ATTACHED : PAD_REMOVED);
}

// A button of the standard mapping pressed or let go; those the desktop pad
// has no counterpart for are dropped.
EMSCRIPTEN_KEEPALIVE void grovetide_pad_button(int button, int down) {
    SDL_Event event{};
    if (button >= StandardCrossUp && button <= StandardCrossLast) {
        const Uint8 bit = CrossBits[button - StandardCrossUp];
        crossHeld = static_cast<Uint8>(down ? (crossHeld | bit) : (crossHeld & ~bit));
        event.type = event.jhat.type = SDL_JOYHATMOTION;
        event.jhat.value = crossHeld;
        SDL_PushEvent(&event);
        return;
    }
    int desktop = -1;
    if (button >= 0 && button < DesktopBack) desktop = button;
    if (button == StandardBack) desktop = DesktopBack;
    if (button == StandardStart) desktop = DesktopStart;
    if (desktop < 0) return;
    event.type = event.jbutton.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.button = static_cast<Uint8>(desktop);
    event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The left stick's axis 0 (across) or 1 (down) at VALUE, SDL's -32768..32767.
EMSCRIPTEN_KEEPALIVE void grovetide_pad_axis(int axis, int value) {
    SDL_Event event{};
    event.type = event.jaxis.type = SDL_JOYAXISMOTION;
    event.jaxis.axis = static_cast<Uint8>(axis);
    event.jaxis.value = static_cast<Sint16>(value);
    SDL_PushEvent(&event);
}
}
