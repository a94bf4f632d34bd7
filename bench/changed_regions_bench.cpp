// What finding the changed parts of a frame costs flip() at scales 1, 2 and
// 3: a frame the same as the last one shown (a menu at rest), and one where
// sixteen figures of a tile's size have moved (a busy play frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/changed_regions.h"

namespace {

void paintFigures(SDL_Surface* frame, int scale, int step) {
    for (int i = 0; i < 16; ++i) {
        const int x = ((i * 53 + step * 2) % 290) * scale, y = ((i * 37 + step) % 210) * scale;
        SDL_Rect box = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(16 * scale),
                        static_cast<Uint16>(16 * scale)};
        SDL_FillRect(frame, &box, static_cast<Uint32>(step * 97 + i));
    }
}

void ChangedRegionsFind(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const bool moving = state.range(1) != 0;
    SDL_Surface* frame =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * scale, 240 * scale, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(frame, nullptr, 0x4A69);
    ChangedRegions regions;
    regions.find(frame);
    int step = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            paintFigures(frame, scale, ++step);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(regions.find(frame));
    }
    SDL_FreeSurface(frame);
}

}  // namespace

BENCHMARK(ChangedRegionsFind)->ArgsProduct({{1, 2, 3}, {0, 1}})->ArgNames({"scale", "moving"});
