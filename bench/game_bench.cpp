// Cost of the game's own frames on the generated media at scales 1, 2 and 3
// (screens of 320 x 240 times the scale): a busy play frame, a crossfade
// between statistics pages, one menu entry's text, level set-up and the whole
// asset load, each next to the floor - one full-screen blit and a flip.
//
// The media sets are found as the game finds them, in GROVETIDE_MEDIA_DIR (a
// media folder with its sets of other scales), else in the build's media.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/asset_loading.h"
#include "core/main_loop.h"
#include "core/media_paths.h"
#include "game/game_context.h"
#include "game/level_setup.h"
#include "game/play_sequence.h"
#include "game/statistics.h"
#include "instrumentation/assets_loaded.h"
#include "instrumentation/built_media.h"
#include "instrumentation/busiest_level.h"
#include "instrumentation/busy_play.h"
#include "instrumentation/dummy_drivers.h"
#include "instrumentation/headless_screen.h"
#include "instrumentation/media_folder.h"
#include "instrumentation/play_entry.h"

namespace {

std::string mediaFor(int scale) {
    std::string problem;
    const std::string dir = instrumentation::builtMediaSet(scale, problem);
    if (dir.empty()) {
        std::fprintf(stderr, "no media for scale %d: %s\n", scale, problem.c_str());
        std::exit(1);
    }
    return dir;
}

int loadedScale = 0;
int loadedWidth = 0;

// The game at this scale: screen, media, every asset. False when the media set
// is missing.
bool openGame(benchmark::State& state, int scale) {
    instrumentation::preferDummyDrivers();
    // Other benchmarks open screens of their own; the assets stay usable as
    // long as the screen has the size they were loaded for.
    if (loadedScale == scale && game.video.screen && game.video.screen->w == loadedWidth) {
        game.scale = scale;
        return true;
    }
    const std::string dir = mediaFor(scale);
    instrumentation::useMediaDir(dir);
    std::FILE* config = std::fopen((dir + "config.tll").c_str(), "rb");
    if (!config) {
        state.SkipWithError(("no media set in " + dir).c_str());
        return false;
    }
    std::fclose(config);
    readConfig();
    instrumentation::openHeadlessScreen(game.screenWidth, game.screenHeight);
    instrumentation::loadAssetsAnsweringYes();
    loadedScale = scale;
    loadedWidth = game.video.screen->w;
    return true;
}

void Floor(benchmark::State& state) {
    if (!openGame(state, static_cast<int>(state.range(0)))) return;
    SDL_Surface* picture = SDL_DisplayFormat(game.video.screen);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 90, 140, 60));
    for (auto _ : state) {
        SDL_Rect target = {0, 0, 0, 0};
        SDL_BlitSurface(picture, nullptr, game.video.screen, &target);
        SDL_Flip(game.video.screen);
    }
    SDL_FreeSurface(picture);
}

// Fourteen enemies walking, pop-ups drifting, the exit countdown with its two
// streams, the smoke and the big digit - the most a play frame ever draws.
void BusyPlayFrame(benchmark::State& state) {
    if (!openGame(state, static_cast<int>(state.range(0)))) return;
    std::srand(99);
    const int level = instrumentation::busiestLevel();
    instrumentation::startBusyPlay(level);
    for (int i = 0; i < 60; ++i) {
        instrumentation::keepPlayBusy(level);
        runFrame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        instrumentation::keepPlayBusy(level);
        state.ResumeTiming();
        runFrame();
    }
}

// A middle frame of the crossfade onto the last statistics page.
void StatisticsCrossfadeFrame(benchmark::State& state) {
    if (!openGame(state, static_cast<int>(state.range(0)))) return;
    instrumentation::enterPlay(4);
    levelComplete();
    for (int n = 1; n <= 4; ++n) statisticsStep(n);
    for (auto _ : state) {
        game.fader.counter = game.fader.frames / 2;
        game.fader.finished = 0;
        game.play.phaseTimer = 0;
        playFrame();
    }
    game.subState = "";
}

// "How to play" in the title menu's font, centred.
void MenuEntryText(benchmark::State& state) {
    if (!openGame(state, static_cast<int>(state.range(0)))) return;
    BitmapFont& font = game.fonts.big;
    for (auto _ : state) {
        font.y = static_cast<float>(70 * game.scale);
        font.DrawText("How to play", 1, 0, 0);
        benchmark::DoNotOptimize(game.video.screen->pixels);
    }
}

// A level's pictures, music and maze, as every level start does.
void LevelSetup(benchmark::State& state) {
    if (!openGame(state, static_cast<int>(state.range(0)))) return;
    int level = 0;
    for (auto _ : state) {
        game.play.levelIndex = level;
        setupLevel();
        level = (level + 7) % PlayableLevels;
    }
}

// Every asset, from the archive to the sound question's first frame.
void AssetLoad(benchmark::State& state) {
    if (!openGame(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) instrumentation::loadAssetsAnsweringYes();
}

}  // namespace

BENCHMARK(Floor)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyPlayFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(StatisticsCrossfadeFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuEntryText)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelSetup)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(AssetLoad)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
