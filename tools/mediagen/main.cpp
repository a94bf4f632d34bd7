// mediagen --scale S --out DIR [--width W --height H] [--levels DIR] [--demos DIR] [--preview FILE.png]
// mediagen --icon FILE.png [--icon-size N] | --icon FILE.svg
// Writes a complete media directory for scale S and a W x H screen, or only
// the desktop icon (N x N pixels, 64 by default, or scalable).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "media_options.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: mediagen --scale S --out DIR [--width W --height H] [--levels DIR] [--demos DIR] "
                 "[--preview FILE.png]\n"
                 "       mediagen --icon FILE.png [--icon-size 16-1024] | --icon FILE.svg\n");
}

bool parseInt(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 8192) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    MediaOptions options;
    bool widthGiven = false, heightGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) { usage(); return 2; }
        bool ok = true;
        if (!std::strcmp(arg, "--scale")) ok = parseInt(value, options.scale) && options.scale <= 8;
        else if (!std::strcmp(arg, "--width")) ok = parseInt(value, options.width), widthGiven = true;
        else if (!std::strcmp(arg, "--height")) ok = parseInt(value, options.height), heightGiven = true;
        else if (!std::strcmp(arg, "--out")) options.outDir = value;
        else if (!std::strcmp(arg, "--levels")) options.levelsDir = value;
        else if (!std::strcmp(arg, "--demos")) options.demosDir = value;
        else if (!std::strcmp(arg, "--preview")) options.previewFile = value;
        else if (!std::strcmp(arg, "--icon")) options.iconFile = value;
        else if (!std::strcmp(arg, "--icon-size"))
            ok = parseInt(value, options.iconSize) && options.iconSize >= 16 && options.iconSize <= 1024;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "mediagen: bad argument %s %s\n", arg, value);
            usage();
            return 2;
        }
        ++i;
    }
    if (!options.iconFile.empty() && options.outDir.empty()) return writeIcon(options) ? 0 : 1;
    if (options.outDir.empty()) { usage(); return 2; }
    if (!widthGiven) options.width = 320 * options.scale;
    if (!heightGiven) options.height = 240 * options.scale;
    if (options.levelsDir.empty()) options.levelsDir = GROVETIDE_LEVELS_DIR;
    if (options.demosDir.empty()) options.demosDir = GROVETIDE_DEMOS_DIR;

    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    if (error) {
        std::fprintf(stderr, "mediagen: cannot create %s: %s\n", options.outDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    if (!options.outDir.empty() && options.outDir.back() != '/') options.outDir += '/';

    if (!generateImages(options)) return 1;
    if (!generateAudio(options)) return 1;
    if (!generateLevels(options)) return 1;
    if (!writeDemos(options)) return 1;
    if (!options.previewFile.empty() && !writePreview(options)) return 1;
    if (!options.iconFile.empty() && !writeIcon(options)) return 1;
    return 0;
}
