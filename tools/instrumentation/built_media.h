#pragma once
// The media sets this build generates (build/media, the other scales in its
// scaleN/ folders): the tests and the benchmarks run on them rather than
// making media of their own.
#include <string>

namespace instrumentation {

// GROVETIDE_MEDIA_DIR when the environment sets it (ctest does), else the
// folder this build generates into; with a trailing slash.
std::string builtMediaDir();
// The folder of the set of a scale among them, with a trailing slash; empty,
// with the reason in problem, when there is none.
std::string builtMediaSet(int scale, std::string& problem);

}  // namespace instrumentation
