// The automatic player: plays one level from its start at one skill, headless
// and without the frame wait, through the game's real start-up, poll and
// handlers, and says how it went. With --record it keeps the run as a
// recording that `grovetide --replay FILE --fast` plays back.
//
//   grovetide_autoplay --level N --skill easy|medium|hard --seed N [--record FILE] [--max-frames N]
//
// Run it from a folder whose media/ holds the media set (the game writes its
// continue file there at the milestone levels). It prints one line:
//   level 17 skill hard seed 5 won 1 lives-lost 2 frames 1234
// and ends with status 0 when the level was won, 1 when it was lost (game
// over, or no win within the frame limit), 2 on bad arguments.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "autoplayer.h"
#include "core/command_line.h"
#include "core/game_context.h"
#include "core/recording_file.h"
#include "core/session.h"
#include "core/startup.h"

namespace {

void noSleep(unsigned) {}

int usage() {
    std::fprintf(stderr,
                 "usage: grovetide_autoplay --level 1-60 --skill easy|medium|hard --seed N [--record FILE] "
                 "[--max-frames N]\n");
    return 2;
}

// Frames a level may take before the player is said to have lost it.
constexpr long DefaultMaxFrames = 25 * 60 * 5;

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    long maxFrames = DefaultMaxFrames;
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
        else return usage();
    }
    if (options.startLevel < 1 || options.startLevel > 60 || options.startSkill < 0 || !options.seedGiven)
        return usage();

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    commandLine = options;
    if (!openSession(commandLine)) return 2;
    char program[] = "grovetide";
    char* programArgv[] = {program, nullptr};
    if (!startPlatform(1, programArgv)) return 2;
    game.timer.sleep = noSleep;
    startGame();

    const int startIndex = options.startLevel - 1;
    Autoplayer player;
    bool won = false;
    long frames = 0;
    for (; game.running && frames < maxFrames; ++frames) {
        runFrame();
        finishFrame();
        if (game.state == "gameover") break;
        if (game.state == "the_end") {
            won = true;
            break;
        }
        if (game.play.levelIndex != startIndex) won = true;
        // A won run goes on through the statistics into the next level's picture.
        if (won && game.subState == "pokaz_enemy") break;
        player.afterFrame();
    }
    const int livesLost = 9 - game.play.lives;
    endSession();
    std::printf("level %d skill %s seed %u won %d lives-lost %d frames %u\n", options.startLevel,
                skillName(options.startSkill), options.seed, won ? 1 : 0, livesLost, sessionFrames());
    std::fflush(stdout);
    // Straight out: the game's exit handler would start the handheld's launcher.
    std::_Exit(won ? 0 : 1);
}
