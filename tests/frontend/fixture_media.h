#pragma once
// A small media folder painted in flat, known colours, so that the screens'
// layouts can be checked pixel by pixel, and helpers to read the screen back.
#include <SDL.h>

#include <string>

namespace fixture {

struct Rgb {
    Uint8 r, g, b;
};

// What each picture and glyph is painted in.
inline constexpr Rgb LoadingColour{128, 128, 128};
inline constexpr Rgb TitleColour{0, 0, 255};
inline constexpr Rgb LogoColour{0, 128, 0};
inline constexpr Rgb CreditsColours[3] = {{128, 0, 0}, {0, 128, 128}, {128, 0, 128}};
inline constexpr Rgb CursorColour{0, 255, 255};
inline constexpr Rgb TextColours[2] = {{255, 255, 255}, {255, 255, 0}};  // MaszynaAEG16Bold rows
inline constexpr Rgb BigColours[2] = {{255, 0, 0}, {255, 128, 0}};       // MaszynaAEG28Bold rows

// Glyph sizes at scale 1: every printable character is a solid block.
inline constexpr int TextGlyphWidth = 6, TextGlyphHeight = 12;
inline constexpr int BigGlyphWidth = 10, BigGlyphHeight = 20;

// Writes a complete media folder (every file loadAssets asks for) for a
// width x height screen at the given scale.
void writeMedia(const std::string& dir, int scale, int width, int height);
// A metrics file for a font of solid glyph blocks w x h, one per character
// from '!' to '~', in the layout the font loader reads.
std::string metricsText(int glyphWidth, int glyphHeight);

// Loads what the menus and pages draw with, as start-up would, without the
// level file and without asking the sound question.
void loadScreenAssets(const std::string& dir);

// Screen pixel as 8-bit colour, and whether it is (within 16-bit rounding) c.
Rgb pixelAt(int x, int y);
bool looksLike(Rgb actual, Rgb expected);
bool pixelIs(int x, int y, Rgb expected);

// Width on screen of a text in the fixture's MaszynaAEG16Bold and
// MaszynaAEG28Bold: glyph blocks each followed by an unscaled pixel.
int textFontWidth(const std::string& text, int scale);
int bigFontWidth(const std::string& text, int scale);

}  // namespace fixture
