#include "instrumentation/injected_events.h"

namespace injected {

namespace {
void pushKey(Uint8 type, SDLKey sym, SDLMod mod) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}
void pushButton(Uint8 type, int button) {
    SDL_Event event{};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = 0;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}
void pushMouse(Uint8 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    SDL_PushEvent(&event);
}
}  // namespace

void pushKeyDown(SDLKey sym, SDLMod mod) { pushKey(SDL_KEYDOWN, sym, mod); }
void pushKeyUp(SDLKey sym, SDLMod mod) { pushKey(SDL_KEYUP, sym, mod); }
void pushButtonDown(int button) { pushButton(SDL_JOYBUTTONDOWN, button); }
void pushButtonUp(int button) { pushButton(SDL_JOYBUTTONUP, button); }
void pushMouseDown(int x, int y) { pushMouse(SDL_MOUSEBUTTONDOWN, x, y); }
void pushMouseUp(int x, int y) { pushMouse(SDL_MOUSEBUTTONUP, x, y); }
void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void pushHat(int hat, int value) {
    SDL_Event event{};
    event.type = SDL_JOYHATMOTION;
    event.jhat.type = SDL_JOYHATMOTION;
    event.jhat.hat = static_cast<Uint8>(hat);
    event.jhat.value = static_cast<Uint8>(value);
    SDL_PushEvent(&event);
}

void pushAxis(int axis, int value) {
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.type = SDL_JOYAXISMOTION;
    event.jaxis.axis = static_cast<Uint8>(axis);
    event.jaxis.value = static_cast<Sint16>(value);
    SDL_PushEvent(&event);
}

void pushActive(bool gain, int state) {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.type = SDL_ACTIVEEVENT;
    event.active.gain = gain ? 1 : 0;
    event.active.state = static_cast<Uint8>(state);
    SDL_PushEvent(&event);
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

}  // namespace injected
