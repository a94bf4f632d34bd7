#include "fixtures.h"


#include "game/game_context.h"
#include "support/test_support.h"

namespace fixtures {

SDL_Surface* paletted(int width, int height, const std::vector<SDL_Color>& palette,
                      int (*index)(int x, int y)) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0);
    SDL_SetColors(surface, const_cast<SDL_Color*>(palette.data()), 0,
                  static_cast<int>(palette.size()));
    for (int y = 0; y < height; ++y) {
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) row[x] = static_cast<Uint8>(index(x, y));
    }
    return surface;
}

SDL_Surface* trueColour(int width, int height, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0x0000FF,
                                                0x00FF00, 0xFF0000, 0);
    fill(surface, 0, 0, width, height, r, g, b);
    return surface;
}

void fill(SDL_Surface* surface, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
    SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, r, g, b));
}

void saveBmp(SDL_Surface* surface, const std::filesystem::path& path) {
    SDL_SaveBMP(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

std::string bmpBytes(SDL_Surface* surface) {
    testing_support::TempDir dir;
    auto path = dir.path() / "image.bmp";
    SDL_SaveBMP(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    return testing_support::readWholeFile(path);
}

Rgb screenPixel(int x, int y) {
    Rgb pixel{};
    testing_support::readPixel(game.video.screen, x, y, pixel.r, pixel.g, pixel.b);
    return pixel;
}

void clearScreen(Uint8 r, Uint8 g, Uint8 b) {
    SDL_FillRect(game.video.screen, nullptr, SDL_MapRGB(game.video.screen->format, r, g, b));
}

}  // namespace fixtures
