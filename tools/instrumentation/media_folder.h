#pragma once
// The game reads its media from one folder, kept twice in the context (as a
// string and as the C buffer the loaders take), always with a trailing slash.
#include <string>

namespace instrumentation {

// Points the game's media folder at dir (adds the trailing slash).
void useMediaDir(const std::string& dir);

}  // namespace instrumentation
