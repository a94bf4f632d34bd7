#include "replay/recorded_event.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

struct Field {
    const char* name;
    long low, high;
    long (*get)(const SDL_Event&);
    void (*set)(SDL_Event&, long);
};

struct EventForm {
    Uint8 type;
    const char* word;
    int fieldCount;
    Field fields[6];
    // The usual value of each field, left out at the end of a line.
    long usual[6];
};

constexpr long U8 = 255, U16 = 65535, S16Low = -32768, S16High = 32767;

#define FIELD(name, low, high, member, cast)                                  \
    Field {                                                                   \
        name, low, high, [](const SDL_Event& e) -> long { return e.member; }, \
            [](SDL_Event& e, long v) { e.member = static_cast<cast>(v); }     \
    }

// Key symbols stay below SDLK_LAST: SDLKey can hold no other value.
const Field KeyFields[6] = {
    FIELD("sym", 0, SDLK_LAST - 1, key.keysym.sym, SDLKey),     FIELD("mod", 0, U16, key.keysym.mod, SDLMod),
    FIELD("scancode", 0, U8, key.keysym.scancode, Uint8), FIELD("unicode", 0, U16, key.keysym.unicode, Uint16),
    FIELD("which", 0, U8, key.which, Uint8),           FIELD("state", 0, U8, key.state, Uint8),
};
const Field ButtonFields[5] = {
    FIELD("x", 0, U16, button.x, Uint16),          FIELD("y", 0, U16, button.y, Uint16),
    FIELD("button", 0, U8, button.button, Uint8),  FIELD("which", 0, U8, button.which, Uint8),
    FIELD("state", 0, U8, button.state, Uint8),
};
const Field JoyButtonFields[3] = {
    FIELD("button", 0, U8, jbutton.button, Uint8),
    FIELD("which", 0, U8, jbutton.which, Uint8),
    FIELD("state", 0, U8, jbutton.state, Uint8),
};

EventForm keyForm(Uint8 type, const char* word, long state) {
    EventForm form{type, word, 6, {}, {0, 0, 0, 0, 0, state}};
    for (int i = 0; i < 6; ++i) form.fields[i] = KeyFields[i];
    return form;
}
EventForm buttonForm(Uint8 type, const char* word, long state) {
    EventForm form{type, word, 5, {}, {0, 0, 1, 0, state, 0}};
    for (int i = 0; i < 5; ++i) form.fields[i] = ButtonFields[i];
    return form;
}
EventForm joyButtonForm(Uint8 type, const char* word, long state) {
    EventForm form{type, word, 3, {}, {0, 0, state, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) form.fields[i] = JoyButtonFields[i];
    return form;
}

const EventForm* forms() {
    static const EventForm table[] = {
        {SDL_ACTIVEEVENT, "focus", 2,
         {FIELD("gain", 0, U8, active.gain, Uint8), FIELD("state", 0, U8, active.state, Uint8)}, {}},
        keyForm(SDL_KEYDOWN, "kd", SDL_PRESSED),
        keyForm(SDL_KEYUP, "ku", SDL_RELEASED),
        {SDL_MOUSEMOTION, "mm", 6,
         {FIELD("x", 0, U16, motion.x, Uint16), FIELD("y", 0, U16, motion.y, Uint16),
          FIELD("xrel", S16Low, S16High, motion.xrel, Sint16), FIELD("yrel", S16Low, S16High, motion.yrel, Sint16),
          FIELD("state", 0, U8, motion.state, Uint8), FIELD("which", 0, U8, motion.which, Uint8)},
         {}},
        buttonForm(SDL_MOUSEBUTTONDOWN, "md", SDL_PRESSED),
        buttonForm(SDL_MOUSEBUTTONUP, "mu", SDL_RELEASED),
        {SDL_JOYAXISMOTION, "ja", 3,
         {FIELD("axis", 0, U8, jaxis.axis, Uint8), FIELD("value", S16Low, S16High, jaxis.value, Sint16),
          FIELD("which", 0, U8, jaxis.which, Uint8)},
         {}},
        {SDL_JOYBALLMOTION, "jb", 4,
         {FIELD("ball", 0, U8, jball.ball, Uint8), FIELD("xrel", S16Low, S16High, jball.xrel, Sint16),
          FIELD("yrel", S16Low, S16High, jball.yrel, Sint16), FIELD("which", 0, U8, jball.which, Uint8)},
         {}},
        {SDL_JOYHATMOTION, "jh", 3,
         {FIELD("hat", 0, U8, jhat.hat, Uint8), FIELD("value", 0, U8, jhat.value, Uint8),
          FIELD("which", 0, U8, jhat.which, Uint8)},
         {}},
        joyButtonForm(SDL_JOYBUTTONDOWN, "jd", SDL_PRESSED),
        joyButtonForm(SDL_JOYBUTTONUP, "ju", SDL_RELEASED),
        {SDL_QUIT, "quit", 0, {}, {}},
        {SDL_VIDEORESIZE, "resize", 2,
         {FIELD("w", 0, 1L << 30, resize.w, int), FIELD("h", 0, 1L << 30, resize.h, int)}, {}},
        {SDL_VIDEOEXPOSE, "expose", 0, {}, {}},
        {SDL_SYSWMEVENT, "syswm", 0, {}, {}},
        {SDL_USEREVENT, "user", 2,
         {FIELD("number", 0, SDL_NUMEVENTS - 1 - SDL_USEREVENT, type, Uint8),
          FIELD("code", INT_MIN, INT_MAX, user.code, int)},
         {}},
        {0, nullptr, 0, {}, {}},
    };
    return table;
}

#undef FIELD

const EventForm* formOfType(Uint8 type) {
    for (const EventForm* form = forms(); form->word; ++form) {
        if (form->type == type) return form;
    }
    // Every type from SDL_USEREVENT up is the user's.
    return type >= SDL_USEREVENT ? formOfType(SDL_USEREVENT) : nullptr;
}

const EventForm* formOfWord(const std::string& word) {
    for (const EventForm* form = forms(); form->word; ++form) {
        if (word == form->word) return form;
    }
    return nullptr;
}

bool readWhole(const std::string& word, long low, long high, long& value) {
    if (word.empty() || word.size() > 12) return false;
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < low || number > high) return false;
    value = static_cast<long>(number);
    return true;
}

}  // namespace

std::string formatEvent(const SDL_Event& event) {
    const EventForm* form = formOfType(event.type);
    if (!form) {
        // The reserved types below SDL_USEREVENT never reach a game; kept by number.
        return "reserved " + std::to_string(event.type);
    }
    long values[6] = {};
    for (int i = 0; i < form->fieldCount; ++i) values[i] = form->fields[i].get(event);
    // A user event keeps its number, not its type.
    if (form->type == SDL_USEREVENT) values[0] = event.type - SDL_USEREVENT;
    int shown = form->fieldCount;
    while (shown > 0 && values[shown - 1] == form->usual[shown - 1]) --shown;
    std::string text = form->word;
    for (int i = 0; i < shown; ++i) text += ' ' + std::to_string(values[i]);
    return text;
}

bool parseEvent(const std::string& text, SDL_Event& event, std::string& error) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) {
        error = "an event without a type";
        return false;
    }
    std::memset(&event, 0, sizeof event);
    if (word == "reserved") {
        long type = 0;
        std::string number;
        if (!(words >> number) || !readWhole(number, SDL_SYSWMEVENT + 1, SDL_USEREVENT - 1, type) ||
            (words >> number)) {
            error = "a reserved event needs one type number between " + std::to_string(SDL_SYSWMEVENT + 1) +
                    " and " + std::to_string(SDL_USEREVENT - 1);
            return false;
        }
        event.type = static_cast<Uint8>(type);
        return true;
    }
    const EventForm* form = formOfWord(word);
    if (!form) {
        error = "unknown event type '" + word.substr(0, 20) + "'";
        return false;
    }
    event.type = form->type;
    int given = 0;
    long values[6];
    for (int i = 0; i < form->fieldCount; ++i) values[i] = form->usual[i];
    while (words >> word) {
        if (given == form->fieldCount) {
            error = std::string("too many fields for a '") + form->word + "' event";
            return false;
        }
        const Field& field = form->fields[given];
        if (!readWhole(word, field.low, field.high, values[given])) {
            error = std::string("the ") + field.name + " of a '" + form->word + "' event must be a whole number from " +
                    std::to_string(field.low) + " to " + std::to_string(field.high);
            return false;
        }
        ++given;
    }
    for (int i = 0; i < form->fieldCount; ++i) form->fields[i].set(event, values[i]);
    if (form->type == SDL_USEREVENT) event.type = static_cast<Uint8>(SDL_USEREVENT + values[0]);
    return true;
}
