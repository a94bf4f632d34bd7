#include "instrumentation/built_media.h"

#include <cstdlib>

#include "core/media_sets.h"

namespace instrumentation {

std::string builtMediaDir() {
    const char* variable = std::getenv("GROVETIDE_MEDIA_DIR");
    std::string dir = variable && *variable ? variable : GROVETIDE_BUILT_MEDIA_DIR;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string builtMediaSet(int scale, std::string& problem) {
    MediaSet set;
    if (findMediaSet(builtMediaDir(), scale, set, problem) != ScaleSet::Found) return {};
    return set.dir;
}

}  // namespace instrumentation
