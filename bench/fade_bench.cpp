// Cost of the screen transitions on screens of 320 x 240 times the scale:
// one crossfade frame, one blinds frame, and the start of a colour fade
// (which paints the whole of buffer 1), next to the plain pixel-by-pixel
// fill it replaces.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "effects/fade.h"
#include "game/game_context.h"
#include "instrumentation/dummy_drivers.h"
#include "instrumentation/headless_screen.h"
#include "platform/video.h"

namespace {

// A 16-bit screen of the dummy driver with its back buffers, as the game opens it.
void openScreen(int scale) {
    instrumentation::preferDummyDrivers();
    game.scale = scale;
    instrumentation::openHeadlessScreen(320 * scale, 240 * scale);
    SDL_FillRect(game.video.screen2[0], nullptr, SDL_MapRGB(game.video.screen->format, 20, 40, 160));
    SDL_FillRect(game.video.screen2[1], nullptr, SDL_MapRGB(game.video.screen->format, 240, 220, 0));
}

// Holds the transition in its middle frame, where the work per frame is
// the same as in any other frame.
void runMiddleFrames(benchmark::State& state, int number) {
    openScreen(static_cast<int>(state.range(0)));
    fade& f = game.fader;
    f.Start(number, 25);
    for (auto _ : state) {
        f.counter = 13;
        f.finished = 0;
        f.maluj();
        benchmark::DoNotOptimize(game.video.screen->pixels);
    }
}

void CrossfadeFrame(benchmark::State& state) { runMiddleFrames(state, 1); }
void BlindsFrame(benchmark::State& state) { runMiddleFrames(state, 29); }

void ColourFadeStart(benchmark::State& state) {
    openScreen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.fader.Start(15, 25);
        benchmark::DoNotOptimize(game.video.screen2[1]->pixels);
    }
}

// The fill done one putPixel at a time, column by column, for comparison.
void ColourFillPerPixel(benchmark::State& state) {
    openScreen(static_cast<int>(state.range(0)));
    SDL_Surface* buffer = game.video.screen2[1];
    for (auto _ : state) {
        const Uint32 value = mapRgb(255, 0, 0);
        for (int x = 0; x < game.screenWidth; ++x)
            for (int y = 0; y < game.screenHeight; ++y) putPixel(x, y, value, buffer);
        benchmark::DoNotOptimize(buffer->pixels);
    }
}

}  // namespace

BENCHMARK(CrossfadeFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlindsFrame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColourFadeStart)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColourFillPerPixel)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
