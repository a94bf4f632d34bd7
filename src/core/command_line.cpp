#include "core/command_line.h"

#include <cstdlib>
#include <cstring>

CommandLine commandLine;

namespace {

constexpr int MaxScale = 3;

bool readScale(const char* text, int& scale) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > MaxScale) return false;
    scale = static_cast<int>(value);
    return true;
}

}  // namespace

const char* commandLineUsage() {
    return "usage: grovetide [--scale 1|2|3] [--fullscreen] [--record FILE | --replay FILE [--fast]]";
}

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    out = CommandLine{};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--scale") == 0) {
            if (!hasValue || !readScale(argv[i + 1], out.scale)) {
                error = "--scale takes 1, 2 or 3";
                return false;
            }
            ++i;
        } else if (std::strcmp(arg, "--fullscreen") == 0) {
            out.fullscreen = true;
        } else if (std::strcmp(arg, "--record") == 0 || std::strcmp(arg, "--replay") == 0) {
            if (!hasValue || argv[i + 1][0] == '\0') {
                error = std::string(arg) + " takes a file name";
                return false;
            }
            std::string& path = std::strcmp(arg, "--record") == 0 ? out.recordPath : out.replayPath;
            path = argv[++i];
        } else if (std::strcmp(arg, "--fast") == 0) {
            out.fast = true;
        } else {
            error = std::string("unknown argument '") + arg + "'";
            return false;
        }
    }
    if (!out.recordPath.empty() && !out.replayPath.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    if (out.fast && out.replayPath.empty()) {
        error = "--fast only goes with --replay";
        return false;
    }
    return true;
}
