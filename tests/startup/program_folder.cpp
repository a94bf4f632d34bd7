#include "program_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "core/command_line.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "instrumentation/dummy_drivers.h"
#include "platform/frame_timer.h"
#include "platform/video.h"
#include "replay/session.h"

namespace startup_test {

namespace fs = std::filesystem;

namespace {

// Every test starts as a plain run of the program would, with no options and
// a live session, whatever a test before it in the same process asked for
// (ctest runs each test alone; a run of the whole program by hand does not).
class PlainStartForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        commandLine = CommandLine{};
        openSession(SessionOptions{});
    }
};

[[maybe_unused]] const bool plainStartForEveryTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PlainStartForEveryTest);
    return true;
}();

}  // namespace

ProgramFolder::ProgramFolder() {
    fs::create_directory(media());
    for (const auto& entry : fs::directory_iterator(testing_support::generatedMediaDir())) {
        // A save left in the build's media by hand stays out of it.
        if (entry.is_regular_file() && entry.path().filename() != "cont.tll")
            fs::copy_file(entry.path(), media() / entry.path().filename());
    }
}

void ProgramFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(media() / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ProgramFolder::read(const std::string& name) const { return testing_support::readWholeFile(media() / name); }

ProbeResult runProbe(const fs::path& folder, const std::string& test,
                     const std::vector<std::pair<std::string, std::string>>& environment) {
    const std::string log = (folder / "stderr.txt").string();
    const std::string filter = "--gtest_filter=" + test;
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv("GROVETIDE_PROBE_FOLDER", folder.c_str(), 1);
        instrumentation::preferDummyDrivers();
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ProbeResult result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        result.exited = WIFEXITED(status);
        result.status = result.exited ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    result.messages = testing_support::readWholeFile(log);
    return result;
}

fs::path builtProgram() { return fs::path(testing_support::buildFolder("GROVETIDE_BINARY_DIR")) / "grovetide"; }

Outcome runGame(const fs::path& folder, const std::string& args, const fs::path& program) {
    const fs::path errors = folder / "game.err";
    const std::string command =
        "cd '" + folder.string() + "' && '" + program.string() + "' " + args + " 2>'" + errors.string() + "'";
    Outcome outcome;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char chunk[512];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) outcome.out.append(chunk, got);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = testing_support::readWholeFile(errors);
    return outcome;
}

bool startProgramHere() {
    char program[] = "./grovetide";
    char* argv[] = {program, nullptr};
    if (!startPlatform(1, argv)) return false;
    frameTimerSkipWaits();
    return true;
}

void forgetEarlierStart() {
    freeBackBuffers();
    resetGameContext();
}

WorkingFolder::WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

std::string sdl12CompatFolder() {
    const fs::path lib = fs::path(testing_support::buildFolder("GROVETIDE_SOURCE_DIR")) / ".deps/sdl12-compat/usr/lib";
    std::error_code error;
    for (const auto& arch : fs::directory_iterator(lib, error)) {
        const fs::path folder = arch.path() / "sdl12-compat";
        if (fs::exists(folder / "libSDL-1.2.so.0")) return folder.string();
    }
    return "";
}

std::vector<SdlLibrary> sdlLibrariesToTest() {
    std::vector<SdlLibrary> libraries = {{"the classic SDL 1.2", ""}};
    const std::string compat = sdl12CompatFolder();
    if (compat.empty()) ADD_FAILURE() << "sdl12-compat is not unpacked under .deps/: run scripts/sdl12-compat.sh";
    else libraries.push_back({"sdl12-compat", compat});
    return libraries;
}

bool eventsQueued() {
    SDL_Event peeked[1];
    return SDL_PeepEvents(peeked, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

}  // namespace startup_test
