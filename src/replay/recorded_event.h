#pragma once
#include <SDL.h>

#include <string>

// An input event of a recording as text: a short name for its type, then its
// fields as whole numbers in a fixed order for that type. Fields at the end
// that hold their usual value (a key press's state "pressed", a click's
// button 1, zero for everything else) are left out when written and filled
// in when read, so a typical line is short: "kd 273".
//
//   focus  gain state                           window focus, minimise
//   kd ku  sym mod scancode unicode which state  key pressed, released
//   mm     x y xrel yrel state which              mouse moved
//   md mu  x y button which state                 mouse button pressed, released
//   ja     axis value which                       joystick axis
//   jb     ball xrel yrel which                   joystick trackball
//   jh     hat value which                        joystick hat
//   jd ju  button which state                     joystick button pressed, released
//   quit                                          window closed
//   resize w h                                    window resized
//   expose                                        window needs redrawing
//   syswm                                         system message (its contents are not kept)
//   user   number code                            SDL_USEREVENT + number (its pointers are not kept)

// The event's fields after its type name, e.g. "kd 273". Never fails: every
// SDL event type has a form.
std::string formatEvent(const SDL_Event& event);

// Reads the text formatEvent writes. False, with a reason in error, for an
// unknown type, a field that is not a whole number or out of its range, or
// too many fields.
bool parseEvent(const std::string& text, SDL_Event& event, std::string& error);
