// Headless driver: runs the real game (real handlers, real media, SDL's dummy
// video driver) in a few chosen situations without the frame wait and reports
// what each frame costs next to the floor - one full-screen blit and a flip on
// the same screen - together with start-up, heap allocations and memory.
//
//   grovetide_driver --media DIR [--frames N] [--seed S] [--level L]
//                    [--states title,play,busy,recorded,stats] [--paced SECONDS] [--no-maze-cache]
//                    [--screenshot FILE.bmp]
//
// "recorded" is "busy" with the game recorded as a player's run records every
// game (into a scratch folder); with both, the run ends with the ratio of
// their medians.
// --screenshot keeps the screen as the last situation left it: with the same
// media, seed, level and frames, the same picture (the handheld port's
// gameplay screenshot is made so).
// --paced runs each chosen state with the real frame timer for that many
// seconds instead and reports the processor share the process used.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/asset_loading.h"
#include "core/main_loop.h"
#include "core/media_paths.h"
#include "game/game_context.h"
#include "game/play_screen.h"
#include "game/statistics.h"
#include "instrumentation/allocation_counter.h"
#include "instrumentation/assets_loaded.h"
#include "instrumentation/busiest_level.h"
#include "instrumentation/busy_play.h"
#include "instrumentation/dummy_drivers.h"
#include "instrumentation/headless_screen.h"
#include "instrumentation/injected_events.h"
#include "instrumentation/media_folder.h"
#include "instrumentation/picture_decoding.h"
#include "instrumentation/program_folder.h"
#include "instrumentation/play_entry.h"
#include "platform/frame_timer.h"
#include "records/game_recorder.h"
#include "replay/play_hash.h"

namespace {

using injected::drainEvents;
using injected::pushKeyDown;
using injected::pushKeyUp;
using instrumentation::inPlayPhase;
using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Options {
    std::string media;
    int frames = 1500;
    unsigned seed = 1;
    int level = -1;
    std::string states = "title,play,busy,stats";
    double pacedSeconds = 0;
    bool mazeCache = true;
    std::string screenshot;
};

struct Figures {
    std::string name;
    std::vector<double> costs;  // microseconds per frame
    std::size_t allocations = 0;
    double cpuShare = -1;       // paced runs only
    // Where the game stood after the last frame, and what it showed; the
    // same build and seed give the same, so a change meant to alter nothing
    // can be held against the figures before it.
    std::string fingerprint;
};

// The play state's hash (which draws from the random generator, so the next
// situation starts from another seed position, the same on every run) and the
// screen's.
std::string fingerprint() {
    return "play " + hexHash(playStateHash()) + " screen " + hexHash(surfaceHash(game.video.screen));
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// ---------------------------------------------------------------------------
// Situations. Each has a set-up and a per-frame step that scripts the input
// and keeps the game in that situation; the frame itself is runFrame().

struct Situation {
    const char* name;
    std::function<void()> enter;
    std::function<void()> beforeFrame;  // input and upkeep, not timed
};

// Seeded random walking: now and then a direction key goes down, the previous
// one up.
class RandomWalker {
public:
    void step() {
        if (std::rand() % 6 != 0) return;
        static const SDLKey Keys[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
        if (held_ != SDLK_UNKNOWN) pushKeyUp(held_);
        held_ = Keys[std::rand() % 4];
        pushKeyDown(held_);
    }
    void release() {
        if (held_ != SDLK_UNKNOWN) pushKeyUp(held_);
        held_ = SDLK_UNKNOWN;
    }

private:
    SDLKey held_ = SDLK_UNKNOWN;
};

RandomWalker walker;

// Play entered afresh, with no walking key left held. The walker's key goes
// up after the entry drained the queue, so the next frame's poll sees it.
void enterPlay(int levelIndex) {
    instrumentation::enterPlay(levelIndex);
    walker.release();
}

// The title menu entered afresh and past the picture's fade-in: the menu at rest.
void enterTitleMenu() {
    game.state = "init_intro";
    for (int i = 0; i < 3 * game.fps && game.subState != "intro"; ++i) runFrame();
}

Situation titleMenu() {
    return {"title",
            [] {
                drainEvents();
                game.subState = "";
                enterTitleMenu();
            },
            [] {
                if (game.state != "intro" || game.subState != "intro") enterTitleMenu();
            }};
}

Situation playing(int level) {
    return {"play", [level] { enterPlay(level); },
            [level] {
                if (!inPlayPhase()) enterPlay(level);
                game.play.lives = 9;
                walker.step();
            }};
}

// Fourteen enemies, pop-ups, and the exit countdown with its streams, smoke
// and digit, while the player walks about.
Situation busy(int level) {
    return {"busy",
            [level] {
                instrumentation::startBusyPlay(level);
                walker.release();
            },
            [level] {
                if (instrumentation::keepPlayBusy(level)) walker.release();
                walker.step();
            }};
}

// The same, recorded as the records record every game of a player's run.
Situation recorded(int level, const std::string& folder) {
    return {"record",
            [level, folder] {
                game.saveDirString = folder;
                instrumentation::startBusyPlay(level);
                walker.release();
                recorderGameStarted(false);
            },
            [level] {
                if (instrumentation::keepPlayBusy(level)) walker.release();
                walker.step();
            }};
}

// The statistics pages crossfading in, one after the other, over and over.
Situation statistics(int level) {
    return {"stats",
            [level] {
                enterPlay(level);
                walker.release();
                drainEvents();
                game.play.levelIndex = level - 1 < 0 ? 0 : level - 1;
                levelComplete();
            },
            [level] {
                const bool inStats = game.state == "gra" && game.subState.rfind("przejscie level stat", 0) == 0;
                const bool waiting = game.subState == "przejscie level stat5" && game.fader.finished == 1;
                if (!inStats || waiting) {
                    game.state = "gra";
                    game.play.levelIndex = level - 1 < 0 ? 0 : level - 1;
                    game.play.bonusLifeCounter = 0;
                    levelComplete();
                }
            }};
}

// ---------------------------------------------------------------------------

// The reference frame: one full-screen surface onto the screen, then a flip.
Figures measureFloor(int frames) {
    Figures figures{"floor", {}, 0, -1, {}};
    figures.costs.reserve(static_cast<std::size_t>(frames));
    SDL_Surface* picture = SDL_DisplayFormat(game.video.screen);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 90, 140, 60));
    for (int i = 0; i < 20; ++i) {
        SDL_BlitSurface(picture, nullptr, game.video.screen, nullptr);
        SDL_Flip(game.video.screen);
    }
    const AllocationCounter allocations;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        SDL_Rect target = {0, 0, 0, 0};
        SDL_BlitSurface(picture, nullptr, game.video.screen, &target);
        SDL_Flip(game.video.screen);
        figures.costs.push_back(microsSince(start));
    }
    figures.allocations = allocations.count();
    SDL_FreeSurface(picture);
    return figures;
}

Figures measure(const Situation& situation, int frames) {
    Figures figures{situation.name, {}, 0, -1, {}};
    figures.costs.reserve(static_cast<std::size_t>(frames));
    situation.enter();
    // Warm-up: pools fill, caches settle.
    for (int i = 0; i < 100; ++i) {
        situation.beforeFrame();
        runFrame();
    }
    for (int i = 0; i < frames; ++i) {
        situation.beforeFrame();
        const AllocationCounter allocations;
        const auto start = Clock::now();
        runFrame();
        figures.costs.push_back(microsSince(start));
        figures.allocations += allocations.count();
    }
    figures.fingerprint = fingerprint();
    walker.release();
    return figures;
}

// The real main loop with its frame timer for a while; the share of one core
// the process used meanwhile.
Figures measurePaced(const Situation& situation, double seconds) {
    Figures figures{situation.name, {}, 0, -1, {}};
    figures.costs.reserve(static_cast<std::size_t>(seconds * 100));
    situation.enter();
    frameTimerStart();
    const double cpuStart = processorSeconds();
    const auto start = Clock::now();
    while (microsSince(start) < seconds * 1e6) {
        situation.beforeFrame();
        const auto frameStart = Clock::now();
        runFrame();
        figures.costs.push_back(microsSince(frameStart));
        frameTimerWait();
    }
    const double wall = microsSince(start) / 1e6;
    figures.cpuShare = 100.0 * (processorSeconds() - cpuStart) / wall;
    walker.release();
    return figures;
}

// SDL_image alone: each of those files read and decoded, nothing else.
double decodeOnlyMicros() {
    const auto start = Clock::now();
    for (const char* name : assets::StartupPictures) {
        SDL_Surface* image = instrumentation::decodeMediaPicture(name);
        if (!image) std::fprintf(stderr, "driver: could not decode %s\n", name);
        SDL_FreeSurface(image);
    }
    return microsSince(start);
}

// Start-up to the sound question: every asset loaded, the question drawn once
// (a queued Return answers it in its first frame).
double startupMicros() {
    const auto start = Clock::now();
    instrumentation::loadAssetsAnsweringYes();
    return microsSince(start);
}

void report(const Figures& figures, const Figures& floor) {
    const double floorMedian = percentile(floor.costs, 0.5);
    const double median = percentile(figures.costs, 0.5);
    const double p99 = percentile(figures.costs, 0.99);
    const double average = mean(figures.costs);
    std::printf("%-6s frames %6zu  median %8.1f us  p99 %8.1f us  fps %8.0f  x floor %5.2f  allocs/frame %.3f",
                figures.name.c_str(), figures.costs.size(), median, p99, average > 0 ? 1e6 / average : 0,
                floorMedian > 0 ? median / floorMedian : 0,
                figures.costs.empty() ? 0.0
                                      : static_cast<double>(figures.allocations) /
                                            static_cast<double>(figures.costs.size()));
    if (figures.cpuShare >= 0) std::printf("  cpu %.2f%%", figures.cpuShare);
    if (!figures.fingerprint.empty()) std::printf("  %s", figures.fingerprint.c_str());
    std::printf("\n");
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--media") options.media = value();
        else if (arg == "--frames") options.frames = std::atoi(value());
        else if (arg == "--seed") options.seed = static_cast<unsigned>(std::atoi(value()));
        else if (arg == "--level") options.level = std::atoi(value());
        else if (arg == "--states") options.states = value();
        else if (arg == "--paced") options.pacedSeconds = std::atof(value());
        else if (arg == "--no-maze-cache") options.mazeCache = false;
        else if (arg == "--screenshot") options.screenshot = value();
        else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            return false;
        }
    }
    if (options.media.empty()) {
        std::fprintf(stderr,
                     "usage: grovetide_driver --media DIR [--frames N] [--seed S] [--level L]\n"
                     "                        [--states title,play,busy,stats] [--paced SECONDS] [--no-maze-cache]\n"
                     "                        [--screenshot FILE.bmp]\n");
        return false;
    }
    if (options.media.back() != '/') options.media += '/';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    instrumentation::preferDummyDrivers();
    instrumentation::useMediaDir(options.media);
    readConfig();
    setMazeCaching(options.mazeCache);

    const auto startupBegin = Clock::now();
    instrumentation::openHeadlessScreen(game.screenWidth, game.screenHeight);
    const double platformMicros = microsSince(startupBegin);
    std::vector<double> startups{startupMicros()};
    std::srand(options.seed);

    // Taken in turns, so that a busier moment of the machine hits both alike.
    std::vector<double> decodes;
    for (int i = 0; i < 7; ++i) {
        decodes.push_back(decodeOnlyMicros());
        startups.push_back(startupMicros());
    }
    const double first = startups.front();
    startups.erase(startups.begin());
    const double startupMedian = percentile(startups, 0.5);
    const double decodeMedian = percentile(decodes, 0.5);

    std::printf("screen %dx%d scale %d\n", game.screenWidth, game.screenHeight, game.scale);
    std::printf("start-up: platform %.1f ms, assets to the sound question %.1f ms (first %.1f ms), "
                "decoding alone %.1f ms, ratio %.2f\n",
                platformMicros / 1000, startupMedian / 1000, first / 1000, decodeMedian / 1000,
                decodeMedian > 0 ? startupMedian / decodeMedian : 0);

    const int level = options.level >= 0 ? options.level : instrumentation::busiestLevel();
    // The recorded game is written here, and gone with it at the end.
    const std::filesystem::path scratch = instrumentation::makeProgramFolder(options.media);
    std::printf("level %d (%d enemies)\n", level + 1, instrumentation::enemiesIn(level));

    std::vector<Situation> situations;
    std::string list = options.states + ",";
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t comma = list.find(',', at);
        const std::string name = list.substr(at, comma - at);
        at = comma + 1;
        if (name == "title") situations.push_back(titleMenu());
        else if (name == "play") situations.push_back(playing(level));
        else if (name == "busy") situations.push_back(busy(level));
        else if (name == "recorded") situations.push_back(recorded(level, (scratch / "media").string() + "/"));
        else if (name == "stats") situations.push_back(statistics(level));
        else if (!name.empty()) std::fprintf(stderr, "unknown state %s\n", name.c_str());
    }

    // Each situation is compared with a floor measured right before it, so
    // that a machine busy with other work weighs on both alike.
    // Every round of each, pooled: rounds taken in turns share the machine's moods.
    std::vector<double> busyCosts, recordedCosts;
    for (const Situation& situation : situations) {
        const Figures floor = measureFloor(options.frames);
        report(floor, floor);
        const Figures figures = options.pacedSeconds > 0 ? measurePaced(situation, options.pacedSeconds)
                                                         : measure(situation, options.frames);
        report(figures, floor);
        std::vector<double>* pool = figures.name == "busy" ? &busyCosts : figures.name == "record" ? &recordedCosts : nullptr;
        if (pool) pool->insert(pool->end(), figures.costs.begin(), figures.costs.end());
    }
    if (!options.screenshot.empty() && SDL_SaveBMP(game.video.screen, options.screenshot.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", options.screenshot.c_str(), SDL_GetError());
        recorderAbandon();
        instrumentation::removeProgramFolder(scratch);
        return 1;
    }
    recorderAbandon();
    instrumentation::removeProgramFolder(scratch);
    if (!busyCosts.empty() && !recordedCosts.empty())
        std::printf("recorded busy play / busy play (medians of all their rounds): %.3f\n",
                    percentile(recordedCosts, 0.5) / percentile(busyCosts, 0.5));
    std::printf("peak resident memory %.1f MB\n", static_cast<double>(peakResidentKb()) / 1024.0);
    return 0;
}
