// What the page calls in the game: the screen to copy to its canvas, and the
// keyboard, the mouse and the page's focus, which it hands to SDL as SDL's
// own video driver would, so that SDL keeps the keys' and buttons' state and
// its key repeat, and the game sees a lost focus as on a desktop.
#include <SDL.h>
#include <emscripten.h>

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
}
