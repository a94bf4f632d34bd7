#pragma once
// SDL's error text, which the loaders and SDL itself leave for whoever reports
// a failure.

// SDL_SetError with the full printf syntax and long texts: SDL 1.2 itself
// knows only a few conversions and cuts every piece at 127 characters.
void setErrorText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text of the last error.
const char* errorText();
