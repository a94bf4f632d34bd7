#pragma once
// The game started as a program is started: from a folder whose media/
// holds a private copy of the generated media set, so that whatever the game
// writes there (its continue file) never touches the build's media.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace startup_test {

class ProgramFolder {
public:
    ProgramFolder();
    const std::filesystem::path& path() const { return root_.path(); }
    std::filesystem::path media() const { return root_.path() / "media"; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    testing_support::TempDir root_;
};

// How a probe run of this test program ended: its exit status, or the
// signal that ended it, and everything it wrote.
struct ProbeResult {
    bool exited = false;
    int status = -1;
    int signal = 0;
    std::string messages;
};

// Runs this test program again in a fresh process with only `test` (a
// disabled probe test) enabled, GROVETIDE_PROBE_FOLDER set to folder, SDL's
// dummy drivers unless the environment names others, and the variables
// given; its output goes to folder/stderr.txt.
ProbeResult runProbe(const std::filesystem::path& folder, const std::string& test,
                     const std::vector<std::pair<std::string, std::string>>& environment = {});

// How a run of a game program ended: its exit status (-1 after a signal),
// its standard output and its error stream.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// The build's game program, build/grovetide.
std::filesystem::path builtProgram();

// A game program (the build's unless told) started in folder with args, as
// the shell splits them; its error stream is kept in folder/game.err.
Outcome runGame(const std::filesystem::path& folder, const std::string& args,
                const std::filesystem::path& program = builtProgram());

// The program's own start-up, as main makes it in the working folder (up to
// the sound question, which startGame() asks), with the frame wait skipped so
// that the test drives the frames. False when the platform did not start.
bool startProgramHere();
// For a test that starts the program again in this process: frees what the
// earlier start left (its back buffers) and gives the game a fresh context,
// so that nothing of the earlier game is drawn in the next.
void forgetEarlierStart();

// The folder holding sdl12-compat's libSDL-1.2.so.0 (SDL 1.2 over SDL2, what
// handhelds ship), unpacked by scripts/sdl12-compat.sh under .deps/; empty
// when it is not there.
std::string sdl12CompatFolder();

// The SDL 1.2 libraries a start-and-end test runs the program on: the classic
// one the build links (folder empty) and sdl12-compat. A missing sdl12-compat
// is a test failure, and is left out.
struct SdlLibrary {
    const char* name;
    std::string folder;
};
std::vector<SdlLibrary> sdlLibrariesToTest();

// Whether SDL's event queue holds anything yet.
bool eventsQueued();

// Runs in folder while alive; back to the previous working folder after.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace startup_test
