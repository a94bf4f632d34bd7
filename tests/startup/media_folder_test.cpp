// The program started from a folder without media/, as the commands of
// docs/development.md start build/grovetide from the checkout: it plays from the media/ folder
// beside its own file, with the files named on the command line where the
// player named them. With no media folder anywhere it says so, once, and ends.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "program_folder.h"

using namespace startup_test;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// A copy of the game program with the generated media set beside it, as
// build/ holds build/grovetide and build/media/. A copy, not a link: the
// program finds its folder through its own file, and whatever it writes
// (the continue file) stays out of the build's media.
class ProgramWithMedia {
public:
    ProgramWithMedia() { fs::copy_file(builtProgram(), program()); }
    fs::path program() const { return folder_.path() / "grovetide"; }
    const ProgramFolder& folder() const { return folder_; }

private:
    ProgramFolder folder_;
};

const char* const KeptRun = "level-01-easy.rec";

fs::path keptRunsFolder() { return fs::path(buildFolder("GROVETIDE_SOURCE_DIR")) / "tests/replays"; }

// The summary line kept for a run in tests/replays/summaries.txt.
std::string keptSummary(const std::string& run) {
    std::ifstream summaries(keptRunsFolder() / "summaries.txt");
    std::string line;
    while (std::getline(summaries, line))
        if (line.rfind(run + " ", 0) == 0) return line.substr(run.size() + 1);
    return "";
}

// `program --record name --level 1` (and the arguments more) started in
// folder and ended by SIGTERM once its recording shows a second of play, as a
// player closing the window ends it; the program's exit status, or -1.
int recordASecond(const fs::path& folder, const fs::path& program, const std::string& name,
                  std::vector<std::string> more = {}) {
    std::vector<std::string> args = {program.string(), "--record", name, "--level", "1", "--seed", "7"};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const fs::path part = folder / (name + ".part");
    const pid_t child = fork();
    if (child == 0) {
        const int errors = open((folder / "game.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errors < 0 || dup2(errors, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (child < 0) return -1;
    // A bounded poll: the machine may be busy, the game keeps its own pace.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (readWholeFile(part).find("\nat ") == std::string::npos && std::chrono::steady_clock::now() < deadline &&
           waitpid(child, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(child, SIGTERM);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(MediaFolder, TheDocumentedCommandsWorkFromAFolderWithoutMedia) {
    const ProgramWithMedia game;
    const TempDir elsewhere;  // the checkout's root: no media/ in it
    fs::copy_file(keptRunsFolder() / KeptRun, elsewhere.path() / KeptRun);

    const Outcome kept = runGame(elsewhere.path(), std::string("--replay ") + KeptRun + " --fast", game.program());
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, keptSummary(KeptRun) + "\n");
    EXPECT_EQ(kept.err.find("Couldn't"), std::string::npos) << kept.err;

    EXPECT_EQ(recordASecond(elsewhere.path(), game.program(), "run.rec"), 0)
        << readWholeFile(elsewhere.path() / "game.err");
    EXPECT_EQ(readWholeFile(elsewhere.path() / "game.err").find("Couldn't"), std::string::npos);
    EXPECT_TRUE(fs::exists(elsewhere.path() / "run.rec"));
    EXPECT_FALSE(fs::exists(game.folder().path() / "run.rec"));
    // The game closed during play is saved where the program found its media.
    EXPECT_TRUE(fs::exists(game.folder().media() / "cont.tll"));

    const Outcome replay = runGame(elsewhere.path(), "--replay run.rec --fast", game.program());
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(replay.out.rfind("frames ", 0), 0u) << replay.out;
}

// A launcher's --saves folder (the handheld port's one folder for every
// screen size) holds the player's files: the game closed during play is
// saved there and nowhere in the media. A folder that is not there is the
// command line's fault.
TEST(MediaFolder, TheSavesFolderHoldsThePlayersFiles) {
    const ProgramWithMedia game;
    const TempDir saves;
    EXPECT_EQ(recordASecond(game.folder().path(), game.program(), "run.rec", {"--saves", saves.dir()}), 0)
        << readWholeFile(game.folder().path() / "game.err");
    EXPECT_TRUE(fs::exists(saves.path() / "cont.tll"));
    EXPECT_FALSE(fs::exists(game.folder().media() / "cont.tll"));

    const Outcome missing = runGame(game.folder().path(), "--saves nowhere --level 1", game.program());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("grovetide: --saves nowhere: no such folder"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("usage: grovetide"), std::string::npos) << missing.err;
}

TEST(MediaFolder, WithNoneAnywhereTheProgramSaysSoOnceAndEndsAsWithoutItsArchive) {
    const TempDir lonely;  // the program and nothing else
    const fs::path program = lonely.path() / "grovetide";
    fs::copy_file(builtProgram(), program);
    const TempDir elsewhere;
    fs::copy_file(keptRunsFolder() / KeptRun, elsewhere.path() / KeptRun);
    const std::string said = "grovetide: no media folder: neither ./media/ nor " +
                             fs::canonical(lonely.path()).string() + "/media/ holds config.tll\n";
    const char* const commands[] = {
        "",
        "--record run.rec",
        "--record run.rec --level 5 --scale 2",
        "--replay level-01-easy.rec --fast",
    };
    for (const char* args : commands) {
        SCOPED_TRACE(args);
        const Outcome outcome = runGame(elsewhere.path(), args, program);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, said);
        EXPECT_EQ(outcome.out, "");
        EXPECT_FALSE(fs::exists(elsewhere.path() / "run.rec"));
        EXPECT_FALSE(fs::exists(elsewhere.path() / "run.rec.part"));
    }
}
