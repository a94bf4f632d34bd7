#include "fixture_media.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/asset_list.h"
#include "game/game_context.h"
#include "support/fixture_files.h"
#include "support/test_support.h"

namespace fixture {
namespace {

constexpr char FirstGlyph = '!';
constexpr char LastGlyph = '~';
constexpr int GlyphCount = LastGlyph - FirstGlyph + 1;

void save(SDL_Surface* surface, const std::string& path) {
    if (!surface || SDL_SaveBMP(surface, path.c_str()) != 0)
        throw std::runtime_error("cannot write fixture " + path);
    SDL_FreeSurface(surface);
}

void writePicture(const std::string& path, int width, int height, Rgb colour) {
    if (!testing_support::writeFlatPicture(path, width, height, colour.r, colour.g, colour.b))
        throw std::runtime_error("cannot write fixture " + path);
}

// A paletted font image: index 0 (the top-left pixel, hence transparent) as
// background, one solid block per glyph, one colour per variant row.
void writeFontImage(const std::string& path, int glyphWidth, int glyphHeight, int rowHeight, const Rgb* colours,
                    int variants) {
    const int width = 1 + GlyphCount * (glyphWidth + 1);
    const int height = 1 + rowHeight * (variants - 1) + glyphHeight;
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0);
    SDL_Color palette[3] = {{255, 0, 255, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    for (int v = 0; v < variants; ++v) palette[1 + v] = {colours[v].r, colours[v].g, colours[v].b, 0};
    SDL_SetColors(surface, palette, 0, 3);
    SDL_FillRect(surface, nullptr, 0);
    for (int v = 0; v < variants; ++v) {
        for (int i = 0; i < GlyphCount; ++i) {
            SDL_Rect block{static_cast<Sint16>(1 + i * (glyphWidth + 1)), static_cast<Sint16>(1 + rowHeight * v),
                           static_cast<Uint16>(glyphWidth), static_cast<Uint16>(glyphHeight)};
            SDL_FillRect(surface, &block, static_cast<Uint32>(1 + v));
        }
    }
    save(surface, path);
}

// A stretch the loader skips byte by byte, line ends included.
std::string skipped(size_t length, char label) {
    std::string text(length, label);
    text.front() = '\n';
    text.back() = '\n';
    return text;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write fixture " + path);
}

// A short 8-bit square wave, loud enough to tell from silence.
void writeWave(const std::string& path) {
    const uint32_t rate = 22050, samples = rate / 4;
    std::vector<uint8_t> data(samples);
    for (uint32_t i = 0; i < samples; ++i) data[i] = (i / 25) % 2 ? 220 : 36;
    auto put32 = [](std::string& s, uint32_t v) {
        for (int b = 0; b < 4; ++b) s += static_cast<char>((v >> (8 * b)) & 0xff);
    };
    auto put16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    };
    std::string wav = "RIFF";
    put32(wav, 36 + samples);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, rate);
    put32(wav, rate);
    put16(wav, 1);
    put16(wav, 8);
    wav += "data";
    put32(wav, samples);
    wav.append(data.begin(), data.end());
    writeText(path, wav);
}

// 100 copies of one small level: a walled square, the player in one corner,
// the exit in the other, one fruit and one enemy.
std::string levelFileText() {
    std::string text = "levels\n";
    for (int level = 0; level < 100; ++level) {
        text += "level" + std::to_string(level + 1) + "\n";
        text += "2 2 0\n14 14 0\n8 8 1\n";
        for (int slot = 3; slot < 17; ++slot) text += "0 0 0\n";
        for (int col = 0; col < 16; ++col) {
            for (int row = 0; row < 16; ++row) {
                int code = 0;
                if (col == 1 || col == 15 || row == 1 || row == 15) code = 16;
                if (col == 5 && row == 5) code = 100;
                if (col == 0 || row == 0) code = 0;
                text += std::to_string(code) + " ";
            }
            text += "\n";
        }
    }
    return text;
}

struct FontFile {
    const char* image;
    const char* metrics;
    int glyphWidth, glyphHeight, rowHeight;
    const Rgb* colours;
    int variants;
};

}  // namespace

std::string metricsText(int glyphWidth, int glyphHeight) {
    std::string text = "GlyphMetrics\n";  // 13 bytes of heading
    text += std::to_string(GlyphCount);
    text += skipped(18, 'c');
    for (char c = FirstGlyph; c <= LastGlyph; ++c) {
        text += c;
        text += ' ';
    }
    text += skipped(19, 'a');
    for (int i = 0; i < GlyphCount; ++i) text += std::to_string(glyphWidth) + " ";
    text += skipped(18, 'r');
    for (int i = 0; i < GlyphCount; ++i) {
        const int x = 1 + i * (glyphWidth + 1);
        text += std::to_string(x) + " 1 " + std::to_string(glyphWidth) + " " + std::to_string(glyphHeight) + " ";
    }
    text += "\n";
    return text;
}

void writeMedia(const std::string& dir, int scale, int width, int height) {
    writeText(dir + "gfx.def", "end 0 0\n");
    writeText(dir + "config.tll", "0 " + std::to_string(scale) + " " + std::to_string(width) + " " +
                                      std::to_string(height) + "\n");
    writeText(dir + "data.lvl", levelFileText());

    writePicture(dir + "loading.jpg", width, height, LoadingColour);
    writePicture(dir + "tytulowa.jpg", width, height, TitleColour);
    writePicture(dir + "pelwod.jpg", width, height, LogoColour);
    const char* credits[3] = {"code.jpg", "gfx.jpg", "msx.jpg"};
    for (int i = 0; i < 3; ++i) writePicture(dir + credits[i], width, height, CreditsColours[i]);
    for (const char* name : {"level_stats.jpg", "level_stats2.png", "level_stats3.png", "level_stats4.jpg",
                             "back_x1.jpg"})
        writePicture(dir + name, width, height, {40, 40, 40});

    writePicture(dir + "ja.png", 16 * scale * 4, 16 * scale * 4, CursorColour);
    writePicture(dir + "ja_in.png", 24 * scale * 4, 24 * scale, {200, 200, 200});
    writePicture(dir + "fruits.png", 16 * scale * 16, 16 * scale, {0, 200, 0});
    writePicture(dir + "part2.bmp", 4 * scale, 4 * scale, {250, 250, 250});
    writePicture(dir + "part.png", 2 * scale * 4, 2 * scale, {250, 250, 250});
    writePicture(dir + "smoke.png", 10 * scale * 4, 10 * scale, {90, 90, 90});
    writePicture(dir + "exit.png", 24 * scale * 4, 24 * scale, {250, 0, 250});
    for (const char* name : assets::EnemySheets)
        writePicture(dir + name, 16 * scale * 4, 16 * scale * 4, {200, 0, 0});

    const FontFile fonts[] = {
        {"BahamasHeavy22.png", "BahamasHeavy22.txt", 8, 14, 0, TextColours, 1},
        {"chalk14bold.bmp", "chalk14bold.txt", 5, 9, 0, TextColours, 1},
        {"MaszynaAEG28Bold.bmp", "MaszynaAEG28Bold.txt", BigGlyphWidth, BigGlyphHeight, 33, BigColours, 2},
        {"MaszynaAEG16Bold.bmp", "MaszynaAEG16Bold.txt", TextGlyphWidth, TextGlyphHeight, 19, TextColours, 2},
        {"BNJinx100.bmp", "BNJinx100.txt", 20, 40, 0, TextColours, 1},
    };
    for (const FontFile& font : fonts) {
        writeFontImage(dir + font.image, font.glyphWidth * scale, font.glyphHeight * scale,
                       font.rowHeight * scale, font.colours, font.variants);
        writeText(dir + font.metrics, metricsText(font.glyphWidth * scale, font.glyphHeight * scale));
    }

    writeText(dir + "fruits3.mod", testing_support::silentModule());
    for (const char* name : assets::SoundEffects) writeWave(dir + name);
}

void loadScreenAssets(const std::string& dir) {
    testing_support::useMediaDir(dir);
    const char* media = game.mediaDir;
    const int s = game.scale;
    game.pack.LoadIndex(media, "gfx.pak", "gfx.def");
    game.sprites.title.Load(media, "tytulowa.jpg", 0, 0);
    game.sprites.logo.Load(media, "pelwod.jpg", 0, 0);
    game.sprites.credits.Load(media, "code.jpg", 0, 0);
    game.sprites.player.Load(media, "ja.png", 1, 1);
    game.sprites.player.frameWidth = game.sprites.player.frameHeight = 16.0f * s;
    game.fonts.big.Load(media, "MaszynaAEG28Bold.bmp", 1, 0);
    game.fonts.big.LoadMetrics(media, "MaszynaAEG28Bold.txt", 9 * s, 33 * s);
    game.fonts.text.Load(media, "MaszynaAEG16Bold.bmp", 1, 0);
    game.fonts.text.LoadMetrics(media, "MaszynaAEG16Bold.txt", 5 * s, 19 * s);
    game.sounds[SND_GAMEOVER].Load(media, "gameover2.wav");
    game.sounds[SND_THE_END].Load(media, "pelwod2.wav");
}

Rgb pixelAt(int x, int y) {
    Rgb colour{};
    testing_support::readPixel(game.video.screen, x, y, colour.r, colour.g, colour.b);
    return colour;
}

bool looksLike(Rgb actual, Rgb expected) {
    auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b);
}

bool pixelIs(int x, int y, Rgb expected) { return looksLike(pixelAt(x, y), expected); }

namespace {
int widthOf(const std::string& text, int glyphWidth, int spaceWidth) {
    int width = 0;
    for (char c : text) width += c == ' ' ? spaceWidth : glyphWidth + 1;
    return width;
}
}  // namespace

int textFontWidth(const std::string& text, int scale) {
    return widthOf(text, TextGlyphWidth * scale, 5 * scale);
}
int bigFontWidth(const std::string& text, int scale) { return widthOf(text, BigGlyphWidth * scale, 9 * scale); }

}  // namespace fixture
