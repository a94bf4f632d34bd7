// Cost of the text drawing that every menu and the status panel do each
// frame: measuring a line, drawing it centred, justified, and a whole wrapped
// page, with the generated MaszynaAEG16Bold font of the scale 1 set
// (GROVETIDE_MEDIA_DIR, else the build's media).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game_context.h"
#include "instrumentation/built_media.h"
#include "instrumentation/dummy_drivers.h"
#include "instrumentation/headless_screen.h"
#include "platform/bitmap_font.h"

namespace {

const char* const Line = "How to play: collect every fruit";
const char* const Page =
    "Rules:  ---------  1. Walk the maze one tile at a time and eat every fruit.  "
    "2. The last fruit opens the exit for ten seconds; reach it before the time runs out.  "
    "3. Enemies cost a life when they catch you; afterwards you blink and cannot be caught "
    "for a while.  4. Fruits of one kind eaten in a row are worth more.";

// The dummy screen and the text font, loaded once for all benchmarks.
BitmapFont* openFont(benchmark::State& state) {
    static bool loaded = false, ok = false;
    if (!loaded) {
        loaded = true;
        instrumentation::preferDummyDrivers();
        game.scale = 1;
        instrumentation::openHeadlessScreen(320, 240);
        std::string problem;
        const std::string media = instrumentation::builtMediaSet(1, problem);
        // The font picture lives in the image archive, as in the game.
        if (std::FILE* index = std::fopen((media + "gfx.def").c_str(), "rb")) {
            std::fclose(index);
            game.pack.LoadIndex(media.c_str(), "gfx.pak", "gfx.def");
        }
        ok = game.fonts.text.Load(media.c_str(), "MaszynaAEG16Bold.bmp", 1, 0) == 0 &&
             game.fonts.text.LoadMetrics(media.c_str(), "MaszynaAEG16Bold.txt", 5, 19);
    }
    if (!ok) {
        state.SkipWithError("no generated font: build the media, or set GROVETIDE_MEDIA_DIR");
        return nullptr;
    }
    return &game.fonts.text;
}

void MeasureLine(benchmark::State& state) {
    BitmapFont* font = openFont(state);
    if (!font) return;
    for (auto _ : state) benchmark::DoNotOptimize(font->TextWidth(Line));
}

void DrawLine(benchmark::State& state) {
    BitmapFont* font = openFont(state);
    if (!font) return;
    const int align = static_cast<int>(state.range(0));
    font->y = 100;
    for (auto _ : state) {
        font->x = 10;
        font->DrawText(Line, align, 10, 310);
        benchmark::DoNotOptimize(game.video.screen->pixels);
    }
}

void DrawWrappedPage(benchmark::State& state) {
    BitmapFont* font = openFont(state);
    if (!font) return;
    for (auto _ : state) {
        font->x = 0;
        font->y = 0;
        DrawWrapped(*font, Page, 14, 3, 0, 0);
        benchmark::DoNotOptimize(game.video.screen->pixels);
    }
}

}  // namespace

BENCHMARK(MeasureLine);
BENCHMARK(DrawLine)->Arg(0)->Arg(1)->Arg(3);
BENCHMARK(DrawWrappedPage);
