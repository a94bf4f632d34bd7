#include "core/media_paths.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "game/game_context.h"
#include "platform/error_text.h"
#include "platform/media_path.h"
#include "platform/text_reader.h"

namespace {

// What every screen layout can cope with; anything else is a broken file.
constexpr int MaxScale = 8;
constexpr int MaxScreenSide = 4096;
// The handheld's own screen, the smallest the game is laid out for (at scale 1).
constexpr int BaseWidth = 320;
constexpr int BaseHeight = 240;
constexpr int FallbackScale = 1;
constexpr int FallbackWidth = BaseWidth;
constexpr int FallbackHeight = BaseHeight;

void useFallbackScreen(const char* path, const char* problem) {
    std::fprintf(stderr, "%s: %s; using scale %d and %dx%d\n", path, problem, FallbackScale,
                 FallbackWidth, FallbackHeight);
    game.scale = FallbackScale;
    game.screenWidth = FallbackWidth;
    game.screenHeight = FallbackHeight;
}

bool holdsConfig(const std::string& dir) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(dir + "config.tll", ignored);
}

// "media/" in the folder of the program's own file, whatever the working
// folder and however the program was named; empty where that is unknown.
std::string mediaDirBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return "";
    return program.parent_path().string() + "/media/";
}

}  // namespace

std::string mediaDirOf(const char* programPath) {
    std::string path = programPath ? programPath : "";
    std::string::size_type slash = path.rfind('\\');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return dir + "media/";
}

bool useMediaSetDir(const std::string& dir) {
    if (dir.size() >= sizeof game.mediaDir) {
        std::fprintf(stderr, "Media directory %s is longer than %d characters\n", dir.c_str(),
                     static_cast<int>(sizeof game.mediaDir) - 1);
        return false;
    }
    game.mediaDirString = dir;
    std::memcpy(game.mediaDir, dir.c_str(), dir.size() + 1);
    return true;
}

bool locateMediaDir(const char* programPath, std::string& dir, std::string& problem) {
    const std::string inWorkingFolder = mediaDirOf(programPath);
    const std::string besideProgram = mediaDirBesideProgram();
    if (holdsConfig(inWorkingFolder)) {
        dir = inWorkingFolder;
    } else if (!besideProgram.empty() && holdsConfig(besideProgram)) {
        dir = besideProgram;
    } else if (isFolder(inWorkingFolder)) {
        dir = inWorkingFolder;
    } else {
        const std::string first = inWorkingFolder == "media/" ? "./media/" : inWorkingFolder;
        problem = "no media folder: " +
                  (besideProgram.empty() ? first + " holds no config.tll"
                                         : "neither " + first + " nor " + besideProgram + " holds config.tll");
        return false;
    }
    return true;
}

bool useTopMediaDir(const std::string& dir) {
    if (!useMediaSetDir(dir)) {
        game.mediaDirString.clear();
        game.saveDirString.clear();
        game.mediaDir[0] = '\0';
        return false;
    }
    // The continue file stays here whichever media set is played.
    game.saveDirString = dir;
    return true;
}

bool isFolder(const std::string& dir) {
    std::error_code ignored;
    return std::filesystem::is_directory(dir, ignored);
}

bool keepPlayerFilesIn(const std::string& dir) {
    if (!isFolder(dir)) return false;
    game.saveDirString = dir.back() == '/' ? dir : dir + '/';
    return true;
}

ConfigRead readConfigFile(const char* path, ScreenConfig& out, std::string& problem) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        problem = "cannot be opened";
        return ConfigRead::Missing;
    }
    // Four white-space separated numbers: unused, scale, width, height.
    long long numbers[4] = {};
    int count = 0;
    while (count < 4 && readDecimal(file, numbers[count]) == NumberRead::Ok) ++count;
    std::fclose(file);
    long long scale = numbers[1], width = numbers[2], height = numbers[3];
    if (count != 4) {
        problem = "expected four numbers (unused, scale, width, height)";
        return ConfigRead::Unusable;
    }
    if (scale < 1 || scale > MaxScale) {
        problem = "scale must be 1 to 8, not " + std::to_string(scale);
        return ConfigRead::Unusable;
    }
    if (width < 1 || width > MaxScreenSide || height < 1 || height > MaxScreenSide) {
        problem = "screen width and height must be 1 to 4096, not " + std::to_string(width) + " x " +
                  std::to_string(height);
        return ConfigRead::Unusable;
    }
    // Every layout holds the handheld's 320 x 240 screen at the set's scale.
    if (width < BaseWidth * scale || height < BaseHeight * scale) {
        problem = "a scale " + std::to_string(scale) + " set needs a screen of at least " +
                  std::to_string(BaseWidth * scale) + " x " + std::to_string(BaseHeight * scale) + ", not " +
                  std::to_string(width) + " x " + std::to_string(height);
        return ConfigRead::Unusable;
    }
    out.scale = static_cast<int>(scale);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return ConfigRead::Usable;
}

bool readConfig() {
    char path[256];
    if (!buildMediaPath(path, game.mediaDir, "config.tll")) {
        useFallbackScreen("config.tll", errorText());
        return false;
    }
    ScreenConfig config;
    std::string problem;
    if (readConfigFile(path, config, problem) != ConfigRead::Usable) {
        useFallbackScreen(path, problem.c_str());
        return false;
    }
    game.scale = config.scale;
    game.screenWidth = config.width;
    game.screenHeight = config.height;
    return true;
}
