#include "instrumentation/injected_events.h"

namespace injected {

namespace {
void pushKey(Uint8 type, SDLKey sym) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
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

void pushKeyDown(SDLKey sym) { pushKey(SDL_KEYDOWN, sym); }
void pushKeyUp(SDLKey sym) { pushKey(SDL_KEYUP, sym); }
void pushButtonDown(int button) { pushButton(SDL_JOYBUTTONDOWN, button); }
void pushButtonUp(int button) { pushButton(SDL_JOYBUTTONUP, button); }
void pushMouseDown(int x, int y) { pushMouse(SDL_MOUSEBUTTONDOWN, x, y); }
void pushMouseUp(int x, int y) { pushMouse(SDL_MOUSEBUTTONUP, x, y); }
void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

}  // namespace injected
