#include "support/test_support.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "game/game_context.h"
#include "instrumentation/built_media.h"
#include "instrumentation/dummy_drivers.h"
#include "instrumentation/headless_screen.h"
#include "platform/platform_close.h"

namespace testing_support {

namespace {

// Sound and SDL are shut down once the tests have run, as the game does before
// it ends: a mixer still open when the libraries unload crashes the process
// on sdl12-compat, after every test has passed.
class ClosePlatformAfterTheTests : public ::testing::Environment {
public:
    void TearDown() override { closePlatform(); }
};

[[maybe_unused]] ::testing::Environment* const platformClosedAtTheEnd =
    ::testing::AddGlobalTestEnvironment(new ClosePlatformAfterTheTests);

}  // namespace

void startHeadless(int width, int height, int scale) {
    instrumentation::preferDummyDrivers();
    // Surfaces from an earlier test belong to the old video mode; let go of them
    // before the context forgets them.
    instrumentation::dropOldScreenBuffers();
    resetGameContext();
    game.video = Video{};
    game.scale = scale;
    instrumentation::openHeadlessScreen(width, height);
    drainEvents();
}

void reopenAudio(const char* driver, const std::string& outputFile) {
    while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", driver, 1);
    if (!outputFile.empty()) setenv("SDL_DISKAUDIOFILE", outputFile.c_str(), 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 128);
}

std::string buildFolder(const char* variable) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    const std::string name = variable;
    if (name == "GROVETIDE_MEDIA_DIR") return instrumentation::builtMediaDir();
    if (name == "GROVETIDE_SOURCE_DIR") return GROVETIDE_BUILT_SOURCE_DIR;
    if (name == "GROVETIDE_BINARY_DIR") return GROVETIDE_BUILT_BINARY_DIR;
    return ".";
}

std::string generatedMediaDir() { return instrumentation::builtMediaDir(); }

bool generatedMediaComplete() {
    const std::filesystem::path dir = generatedMediaDir();
    for (const char* name : {"gfx.def", "data.lvl", "MaszynaAEG16Bold.txt", "fruits3.mod", "eat.wav"})
        if (!std::filesystem::exists(dir / name)) return false;
    return true;
}

TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("grovetide-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    std::abort();
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const {
    auto file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void readPixel(SDL_Surface* surface, int x, int y, Uint8& r, Uint8& g, Uint8& b) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
        case 1: value = row[x]; break;
        case 2: value = reinterpret_cast<const Uint16*>(row)[x]; break;
        case 4: value = reinterpret_cast<const Uint32*>(row)[x]; break;
        default: std::memcpy(&value, row + x * 3, 3); break;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
}

void saveScreenshot(SDL_Surface* surface, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(buildFolder("GROVETIDE_BINARY_DIR")) / "test-screenshots";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    SDL_SaveBMP(surface, (dir / (name + ".bmp")).string().c_str());
}

}  // namespace testing_support
