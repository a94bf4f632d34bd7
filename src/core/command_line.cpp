#include "core/command_line.h"

#include <cstring>

#include "core/options_help.h"  // made from packaging/manual/options.txt, as the man page is
#include "game/level_setup.h"
#include "game/skills.h"
#include "platform/text_reader.h"

CommandLine commandLine;

namespace {

constexpr int MaxScale = 3;

// A whole number from low to high, and nothing else.
bool readWholeInRange(const char* text, int low, int high, int& value) {
    int number = 0;
    if (!parseInt(text, number) || number < low || number > high) return false;
    value = number;
    return true;
}

bool readScale(const char* text, int& scale) { return readWholeInRange(text, 1, MaxScale, scale); }

bool readLevel(const char* text, int& level) { return readWholeInRange(text, 1, PlayableLevels, level); }

bool readSkill(const char* text, int& skill) {
    const int index = skillIndex(text);
    if (index < 0) return false;
    skill = index;
    return true;
}

bool readSeed(const char* text, unsigned& seed) {
    unsigned long long value = 0;
    if (!parseUnsigned(text, 0xffffffffull, value)) return false;
    seed = static_cast<unsigned>(value);
    return true;
}

}  // namespace

const char* commandLineUsage() {
    static const std::string usage = "usage: grovetide [--scale 1|2|3] [--fullscreen] [--record FILE] [--level 1-" +
                                     std::to_string(PlayableLevels) +
                                     " [--skill easy|medium|hard]] [--seed N] [--button-keys] [--saves DIR] | --replay FILE [--fast] |"
                                     " --check-records [--saves DIR] | --help";
    return usage.c_str();
}

const char* commandLineHelp() {
    static const std::string help = std::string(commandLineUsage()) + "\n\noptions:\n" + OptionsHelp;
    return help.c_str();
}

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    out = CommandLine{};
    bool skillGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) {
            out = CommandLine{};
            out.help = true;
            return true;
        }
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
        } else if (std::strcmp(arg, "--check-records") == 0) {
            out.checkRecords = true;
        } else if (std::strcmp(arg, "--button-keys") == 0) {
            out.buttonKeys = true;
        } else if (std::strcmp(arg, "--saves") == 0) {
            if (!hasValue || argv[i + 1][0] == '\0') {
                error = "--saves takes a folder";
                return false;
            }
            out.savesDir = argv[++i];
        } else if (std::strcmp(arg, "--level") == 0) {
            if (!hasValue || !readLevel(argv[i + 1], out.startLevel)) {
                error = "--level takes a level from 1 to " + std::to_string(PlayableLevels);
                return false;
            }
            ++i;
        } else if (std::strcmp(arg, "--skill") == 0) {
            if (!hasValue || !readSkill(argv[i + 1], out.startSkill)) {
                error = "--skill takes easy, medium or hard";
                return false;
            }
            skillGiven = true;
            ++i;
        } else if (std::strcmp(arg, "--seed") == 0) {
            if (!hasValue || !readSeed(argv[i + 1], out.seed)) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return false;
            }
            out.seedGiven = true;
            ++i;
        } else {
            error = std::string("unknown argument '") + arg + "'";
            return false;
        }
    }
    if (!out.recordPath.empty() && !out.replayPath.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    if (skillGiven && out.startLevel == 0) {
        error = "--skill goes with --level";
        return false;
    }
    if (!out.replayPath.empty() && (out.startLevel != 0 || out.seedGiven)) {
        error = "a recording names its own level, skill and seed";
        return false;
    }
    const int checkRecordsArgs = 2 + (out.scale != 0 ? 2 : 0) + (out.savesDir.empty() ? 0 : 2);
    if (out.checkRecords && argc != checkRecordsArgs) {
        error = "--check-records goes alone (or with --scale and --saves)";
        return false;
    }
    if (out.fast && out.replayPath.empty()) {
        error = "--fast only goes with --replay";
        return false;
    }
    return true;
}
