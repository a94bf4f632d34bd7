#include "instrumentation/media_folder.h"

#include <cstdio>

#include "game/game_context.h"

namespace instrumentation {

void useMediaDir(const std::string& dir) {
    std::string withSlash = dir;
    if (!withSlash.empty() && withSlash.back() != '/') withSlash += '/';
    game.mediaDirString = withSlash;
    std::snprintf(game.mediaDir, sizeof game.mediaDir, "%s", withSlash.c_str());
}

}  // namespace instrumentation
