// Plays every kept run back headless and holds its summary line against the
// one kept for it (summaries.txt beside the runs):
//
//   kept_runs_check MEDIA-FOLDER RUNS-FOLDER [JOBS] [--write | RUN...]
//
// With --write it keeps the lines instead: summaries.txt is written afresh
// for every run in the folder (scripts/make-kept-runs.sh does this). Named
// runs (level-20-medium.rec ...) play only those: a sample, where playing
// every run takes too long (under emulation).
//
// Each run is played by the game's own program entry, `grovetide --replay
// FILE --fast`, in a child process forked from this one before the game has
// been touched: the same as starting the program afresh, without loading its
// libraries 180 times. Each plays in a scratch folder whose media/ links to
// the media set, so the saves a run makes never touch the set. Reports the
// runs that play differently and the time the runs took.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/startup.h"
#include "instrumentation/program_folder.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    std::string name;
    std::string expected;
    std::string actual;
    fs::path folder;
    pid_t child = -1;
    int output = -1;
    int status = -1;
};

// The child: the program itself, its standard output into the pipe.
[[noreturn]] void playInChild(const Run& run, const fs::path& file, int pipeEnd) {
    dup2(pipeEnd, STDOUT_FILENO);
    close(pipeEnd);
    if (chdir(run.folder.c_str()) != 0) _exit(3);
    std::string args[] = {"grovetide", "--replay", file.string(), "--fast"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    const int status = runProgram(4, argv);
    std::fflush(stdout);
    _exit(status);
}

void start(Run& run, const fs::path& runs, const fs::path& media) {
    run.folder = instrumentation::makeProgramFolder(media);
    int ends[2];
    if (run.folder.empty() || pipe(ends) != 0) return;
    // A child inherits what this process has not yet written and would write it too.
    std::fflush(stdout);
    std::fflush(stderr);
    run.child = fork();
    if (run.child == 0) {
        close(ends[0]);
        playInChild(run, fs::absolute(runs / run.name), ends[1]);
    }
    close(ends[1]);
    run.output = ends[0];
}

void finish(Run& run) {
    if (run.output >= 0) {
        char chunk[512];
        ssize_t got;
        while ((got = read(run.output, chunk, sizeof chunk)) > 0) run.actual.append(chunk, static_cast<size_t>(got));
        close(run.output);
    }
    int status = 0;
    if (run.child > 0 && waitpid(run.child, &status, 0) == run.child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    if (!run.actual.empty() && run.actual.back() == '\n') run.actual.pop_back();
    instrumentation::removeProgramFolder(run.folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kept_runs_check MEDIA-FOLDER RUNS-FOLDER [JOBS] [--write | RUN...]\n");
        return 2;
    }
    const fs::path media = argv[1], runs = argv[2];
    const int jobs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 2;
    const bool write = argc > 4 && std::string(argv[4]) == "--write";
    std::set<std::string> sample;
    for (int i = 4; i < argc && !write; ++i) sample.insert(argv[i]);
    if (write) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(runs)) {
            if (entry.path().extension() == ".rec") names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        std::ofstream fresh(runs / "summaries.txt", std::ios::trunc);
        for (const std::string& name : names) fresh << name << " -\n";
    }
    std::ifstream summaries(runs / "summaries.txt");
    if (!summaries) {
        std::fprintf(stderr, "no summaries.txt in %s\n", runs.c_str());
        return 1;
    }
    std::vector<Run> all;
    for (std::string line; std::getline(summaries, line);) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        all.push_back(Run{line.substr(0, space), line.substr(space + 1), "", {}, -1, -1, -1});
    }
    // Every run in the folder must have its line, and every line its run.
    int failures = 0;
    std::map<std::string, bool> listed;
    for (const Run& run : all) listed[run.name] = true;
    for (const std::string& name : sample) {
        if (!listed.count(name)) {
            std::printf("%s, named to play, has no summary in summaries.txt\n", name.c_str());
            ++failures;
        }
    }
    if (!sample.empty())
        std::erase_if(all, [&](const Run& run) { return !sample.count(run.name); });
    for (const auto& entry : fs::directory_iterator(runs)) {
        if (entry.path().extension() == ".rec" && !listed.count(entry.path().filename().string())) {
            std::printf("%s has no summary in summaries.txt\n", entry.path().filename().c_str());
            ++failures;
        }
    }
    std::fflush(stdout);

    const auto began = std::chrono::steady_clock::now();
    size_t next = 0, done = 0;
    std::vector<size_t> running;
    while (done < all.size()) {
        while (next < all.size() && running.size() < static_cast<size_t>(jobs)) {
            start(all[next], runs, media);
            running.push_back(next++);
        }
        Run& run = all[running.front()];
        finish(run);
        running.erase(running.begin());
        ++done;
        if (write) {
            if (run.status != 0) ++failures;
            continue;
        }
        if (run.status != 0 || run.actual != run.expected) {
            ++failures;
            std::printf("%s plays differently now (status %d):\n  kept:   %s\n  played: %s\n", run.name.c_str(),
                        run.status, run.expected.c_str(), run.actual.c_str());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (write) {
        std::ofstream fresh(runs / "summaries.txt", std::ios::trunc);
        for (const Run& run : all) fresh << run.name << " " << run.actual << "\n";
        std::printf("%zu summaries kept in %s in %.2f s, %d runs failed\n", all.size(),
                    (runs / "summaries.txt").c_str(), seconds, failures);
        return failures == 0 ? 0 : 1;
    }
    std::printf("%zu kept runs played in %.2f s (%d at a time), %d differ\n", all.size(), seconds, jobs, failures);
    if (failures > 0)
        std::printf("If the change is meant, make the runs again: scripts/make-kept-runs.sh\n");
    return failures == 0 ? 0 : 1;
}
