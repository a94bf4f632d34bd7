#include "support/fixture_files.h"

namespace testing_support {

bool writeFlatPicture(const std::string& path, int width, int height, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
    const bool written = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

std::string silentModule() {
    std::string mod(20, '\0');                 // title
    for (int i = 0; i < 31; ++i) {
        std::string sample(30, '\0');
        sample[25] = 64;                        // volume
        sample[29] = 1;                         // repeat length 1 word: no loop
        mod += sample;
    }
    mod += static_cast<char>(1);               // song length
    mod += static_cast<char>(127);
    mod += std::string(128, '\0');             // order table: pattern 0
    mod += "M.K.";
    mod += std::string(64 * 4 * 4, '\0');      // pattern 0
    return mod;
}

}  // namespace testing_support
