// The automatic player: plays a level from its start at one skill, headless
// and without the frame wait, through the game's real start-up, poll and
// handlers, and says how it went.
//
//   grovetide_autoplay --level N --skill easy|medium|hard --seed N [--record FILE] [--max-frames N]
//       one run in this process, from a folder whose media/ holds the media set
//       (the game saves there at the milestone levels); with --record it keeps
//       the run as a recording that `grovetide --replay FILE --fast` plays back.
//       Status 0 when the level was won, 1 when it was lost (game over, or no
//       win within the frame limit), 2 on bad arguments.
//   grovetide_autoplay --survey SEEDS --media DIR [--jobs N] [--levels A-B]
//       every level and skill with seeds 1..SEEDS, each run a child process
//       in a scratch folder of its own linked to the media set DIR.
//   grovetide_autoplay --keep TRIES --media DIR --out DIR [--jobs N] [--levels A-B]
//       every level and skill with seeds 1, 2, 3 ... until one wins (at most
//       TRIES), the winning run recorded as DIR/level-NN-SKILL.rec; status 1
//       when some level and skill was not won.
//
// Each run prints one line:
//   level 17 skill hard seed 5 won 1 lives-lost 2 frames 1234
// frames being those until the level was won or lost.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplayer.h"
#include "core/command_line.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/skills.h"
#include "instrumentation/dummy_drivers.h"
#include "instrumentation/program_folder.h"
#include "instrumentation/run_line.h"
#include "platform/frame_timer.h"
#include "replay/session.h"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::fprintf(stderr,
                 "usage: grovetide_autoplay --level 1-60 --skill easy|medium|hard --seed N [--record FILE] "
                 "[--max-frames N]\n"
                 "       grovetide_autoplay --survey SEEDS --media DIR [--jobs N] [--levels A-B]\n"
                 "       grovetide_autoplay --keep TRIES --media DIR --out DIR [--jobs N] [--levels A-B]\n");
    return 2;
}

// Frames a level may take before the player is said to have lost it.
constexpr long DefaultMaxFrames = 25 * 60 * 5;

struct Outcome {
    bool won = false;
    int livesLost = 0;
    unsigned frames = 0;  // until the level was won or lost
};

// One level in this process, from the game's start-up on; prints its line.
Outcome playLevel(const CommandLine& options, long maxFrames) {
    instrumentation::forceDummyDrivers();
    commandLine = options;
    Outcome outcome;
    if (!openSession(sessionOptionsOf(commandLine))) std::exit(2);
    char program[] = "grovetide";
    char* programArgv[] = {program, nullptr};
    if (!startPlatform(1, programArgv)) std::exit(2);
    frameTimerSkipWaits();
    startGame();

    const int startIndex = options.startLevel - 1;
    Autoplayer player;
    bool decided = false;
    for (long frame = 0; game.running && frame < maxFrames; ++frame) {
        runFrame();
        finishFrame();
        if (!decided && (game.state == "gameover" || game.state == "the_end" ||
                         game.play.levelIndex != startIndex)) {
            decided = true;
            outcome.won = game.state != "gameover";
            outcome.livesLost = 9 - game.play.lives;
            outcome.frames = sessionFrames();
        }
        // A won run goes on through the statistics into the next level's
        // picture, so that its recording covers them too.
        if (game.state != "gra" || (decided && game.subState == "pokaz_enemy")) break;
        player.afterFrame();
    }
    if (!decided) {
        outcome.livesLost = 9 - game.play.lives;
        outcome.frames = sessionFrames();
    }
    endSession();
    const instrumentation::RunReport report{options.startLevel, options.startSkill, options.seed,
                                            outcome.won, outcome.livesLost, outcome.frames};
    std::printf("%s\n", instrumentation::runLine(report).c_str());
    std::fflush(stdout);
    return outcome;
}

// Work done in children forked before the game is touched: each as if the
// program had been started afresh, without loading its libraries each time.
// At most `jobs` children at once, each in a scratch folder of its own.
class ChildPool {
public:
    ChildPool(const fs::path& media, int jobs) : media_(media), jobs_(jobs) {}
    ~ChildPool() { waitAll(); }

    // Runs work(folder) in a child; false when no scratch folder could be made.
    template <typename Work>
    bool start(Work work) {
        while (static_cast<int>(running_.size()) >= jobs_) reapOne();
        const fs::path folder = instrumentation::makeProgramFolder(media_);
        if (folder.empty()) {
            std::fprintf(stderr, "cannot make a scratch folder for %s\n", media_.c_str());
            return false;
        }
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0) _exit(2);
            _exit(work(folder));
        }
        running_.push_back({pid, folder});
        return true;
    }
    void waitAll() {
        while (!running_.empty()) reapOne();
    }
    // Status of the last child reaped, and how many ended with another than 0.
    int lastStatus() const { return lastStatus_; }
    int failures() const { return failures_; }

private:
    struct Child {
        pid_t pid;
        fs::path folder;
    };
    void reapOne() {
        int status = 0;
        const pid_t done = wait(&status);
        for (size_t i = 0; i < running_.size(); ++i) {
            if (running_[i].pid != done) continue;
            instrumentation::removeProgramFolder(running_[i].folder);
            running_.erase(running_.begin() + static_cast<long>(i));
            lastStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
            if (lastStatus_ != 0) ++failures_;
            return;
        }
    }
    fs::path media_;
    int jobs_;
    std::vector<Child> running_;
    int lastStatus_ = 0;
    int failures_ = 0;
};

CommandLine runOptions(int level, int skill, int seed) {
    CommandLine options;
    options.startLevel = level;
    options.startSkill = skill;
    options.seed = static_cast<unsigned>(seed);
    options.seedGiven = true;
    return options;
}

int survey(int seeds, const fs::path& media, int jobs, int firstLevel, int lastLevel) {
    ChildPool pool(media, jobs);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        for (int skill = 0; skill < SkillCount; ++skill) {
            for (int seed = 1; seed <= seeds; ++seed) {
                const bool started = pool.start([&](const fs::path&) {
                    return playLevel(runOptions(level, skill, seed), DefaultMaxFrames).won ? 0 : 1;
                });
                if (!started) return 2;
            }
        }
    }
    return 0;
}

// For each level and skill, seeds 1, 2, 3 ... until one wins, its run kept as
// out/level-NN-SKILL.rec. Status 1 when some level was not won.
int keepWinningRuns(int tries, const fs::path& media, const fs::path& out, int jobs, int firstLevel,
                    int lastLevel) {
    ChildPool pool(media, jobs);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        for (int skill = 0; skill < SkillCount; ++skill) {
            char name[48];
            std::snprintf(name, sizeof name, "level-%02d-%s.rec", level, skillName(skill));
            const fs::path kept = fs::absolute(out / name);
            const bool started = pool.start([&](const fs::path& folder) {
                // Each try in a fresh child of its own.
                ChildPool attempts(media, 1);
                for (int seed = 1; seed <= tries; ++seed) {
                    const fs::path recording = folder / "run.rec";
                    attempts.start([&](const fs::path&) {
                        CommandLine options = runOptions(level, skill, seed);
                        options.recordPath = recording.string();
                        return playLevel(options, DefaultMaxFrames).won ? 0 : 1;
                    });
                    attempts.waitAll();
                    if (attempts.lastStatus() == 0) {
                        std::error_code error;
                        fs::rename(recording, kept, error);
                        if (error) fs::copy_file(recording, kept, fs::copy_options::overwrite_existing, error);
                        return error ? 2 : 0;
                    }
                }
                std::printf("%s: not won in %d tries\n", name, tries);
                return 1;
            });
            if (!started) return 2;
        }
    }
    pool.waitAll();
    return pool.failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    long maxFrames = DefaultMaxFrames;
    int surveySeeds = 0, keepTries = 0, jobs = 1, firstLevel = 1, lastLevel = PlayableLevels;
    fs::path media, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--level") options.startLevel = std::atoi(value);
        else if (arg == "--skill") options.startSkill = skillIndex(value);
        else if (arg == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
            options.seedGiven = true;
        } else if (arg == "--record") options.recordPath = value;
        else if (arg == "--max-frames") maxFrames = std::atol(value);
        else if (arg == "--survey") surveySeeds = std::atoi(value);
        else if (arg == "--keep") keepTries = std::atoi(value);
        else if (arg == "--out") out = value;
        else if (arg == "--media") media = value;
        else if (arg == "--jobs") jobs = std::max(1, std::atoi(value));
        else if (arg == "--levels") {
            if (std::sscanf(value, "%d-%d", &firstLevel, &lastLevel) != 2) return usage();
        } else return usage();
    }
    // The children work from scratch folders of their own.
    if (!media.empty()) media = fs::absolute(media);
    if (!out.empty()) out = fs::absolute(out);
    if (keepTries > 0) {
        if (media.empty() || out.empty() || firstLevel < 1 || lastLevel > PlayableLevels || firstLevel > lastLevel)
            return usage();
        return keepWinningRuns(keepTries, media, out, jobs, firstLevel, lastLevel);
    }
    if (surveySeeds > 0) {
        if (media.empty() || firstLevel < 1 || lastLevel > PlayableLevels || firstLevel > lastLevel) return usage();
        return survey(surveySeeds, media, jobs, firstLevel, lastLevel);
    }
    if (options.startLevel < 1 || options.startLevel > PlayableLevels || options.startSkill < 0 || !options.seedGiven)
        return usage();
    const Outcome outcome = playLevel(options, maxFrames);
    // Straight out: the game's exit handler would start the handheld's launcher.
    std::_Exit(outcome.won ? 0 : 1);
}
