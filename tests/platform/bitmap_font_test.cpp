#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures.h"
#include "game/game_context.h"
#include "platform/bitmap_font.h"
#include "support/test_support.h"

using fixtures::Rgb;
using namespace testing_support;

namespace {

struct Glyph {
    char character;
    int x, y, w, h;
};

// A metrics file laid out byte for byte as the game reads it.
std::string metricsText(const std::vector<Glyph>& glyphs, const std::string& count = "") {
    std::string text = "FONT METRICS\n";                       // 13 bytes
    text += count.empty() ? std::to_string(glyphs.size()) : count;
    text += "\nCharacters list:\n";                           // 18 bytes
    for (const Glyph& g : glyphs) text += std::string(1, g.character) + "\n";
    text += "Glyph advance data\n";                           // 19 bytes
    for (const Glyph& g : glyphs) text += std::to_string(g.w + 1) + "\n";
    text += "Glyph rectangles:\n";                            // 18 bytes
    for (const Glyph& g : glyphs) {
        text += std::to_string(g.x) + " " + std::to_string(g.y) + " " + std::to_string(g.w) + " " +
                std::to_string(g.h) + "\n";
    }
    return text;
}

// Glyph picture: A red (3 wide), B green (4), C blue (2), W white (9); the
// second variant row, 6 pixels lower, is yellow.
const std::vector<Glyph> Glyphs = {
    {'A', 0, 0, 3, 5}, {'B', 3, 0, 4, 5}, {'C', 7, 0, 2, 5}, {'W', 9, 0, 9, 5}};
const std::vector<SDL_Color> Palette = {
    {0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 255, 0}, {255, 255, 0, 0}};

int glyphPicture(int x, int y) {
    if (y % 6 == 5) return 0;
    if (y >= 6) return 5;
    return x < 3 ? 1 : x < 7 ? 2 : x < 9 ? 3 : 4;
}

class Font : public testing::Test {
protected:
    void SetUp() override {
        startHeadless(320, 240);
        fixtures::saveBmp(fixtures::paletted(18, 12, Palette, glyphPicture), media.path() / "font.bmp");
        media.write("font.txt", metricsText(Glyphs));
        ASSERT_EQ(font.Load(media.dir().c_str(), "font.bmp", 0, 0), 0);
        ASSERT_TRUE(font.LoadMetrics(media.dir().c_str(), "font.txt", 5, 6));
        fixtures::clearScreen(0, 0, 0);
    }

    TempDir media;
    BitmapFont font;
};

// A fixed-pitch font for wrapping: every byte advances 10 pixels.
BitmapFont& pitchTen() {
    static BitmapFont font;
    font.spaceWidth = 10;
    for (auto& rect : font.glyphRect) rect = {0, 0, 9, 5};
    return font;
}

}  // namespace

TEST_F(Font, MetricsFileFillsTheGlyphTables) {
    EXPECT_EQ(font.glyphCount, 4);
    EXPECT_EQ(font.glyphIndex['A'], 0);
    EXPECT_EQ(font.glyphIndex['C'], 2);
    EXPECT_EQ(font.glyphIndex['z'], 0);
    EXPECT_EQ(font.glyphRect[3].x, 9);
    EXPECT_EQ(font.glyphRect[3].w, 9);
    EXPECT_EQ(font.spaceWidth, 5);
    EXPECT_EQ(font.rowHeight, 6);
    EXPECT_EQ(font.variant, 0);

    // A character listed twice keeps its later glyph.
    media.write("twice.txt", metricsText({{'A', 0, 0, 3, 5}, {'A', 3, 0, 4, 5}}));
    ASSERT_TRUE(font.LoadMetrics(media.dir().c_str(), "twice.txt", 5, 0));
    EXPECT_EQ(font.glyphIndex['A'], 1);
    EXPECT_EQ(font.glyphIndex['W'], 0);
}

TEST_F(Font, TextWidthAddsGlyphsGapsAndSpaces) {
    font.x = 7;
    font.y = 8;
    EXPECT_EQ(font.TextWidth("AB C"), 4 + 5 + 5 + 3);
    EXPECT_EQ(font.boxX, 7);
    EXPECT_EQ(font.boxWidth, 17);
    EXPECT_EQ(font.boxHeight, 12);
    EXPECT_EQ(font.TextWidth(""), 0);
    EXPECT_EQ(font.boxWidth, 0);
    // Unlisted characters measure as glyph 0.
    EXPECT_EQ(font.TextWidth("?"), 4);
}

TEST_F(Font, DrawTextPlacesGlyphsLeftToRight) {
    font.x = 10;
    font.y = 20;
    font.DrawText("AB C", 0, 0, 0);
    EXPECT_EQ(fixtures::screenPixel(10, 20), (Rgb{255, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(13, 20), (Rgb{0, 0, 0}));  // the one-pixel gap
    EXPECT_EQ(fixtures::screenPixel(14, 24), (Rgb{0, 255, 0}));
    EXPECT_EQ(fixtures::screenPixel(18, 20), (Rgb{0, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(24, 20), (Rgb{0, 0, 255}));
    EXPECT_EQ(font.x, 10);
    EXPECT_EQ(font.boxWidth, 17);

    font.variant = 1;
    font.y = 40;
    font.DrawText("B", 0, 0, 0);
    EXPECT_EQ(fixtures::screenPixel(10, 40), (Rgb{255, 255, 0}));

    font.DrawText("", 0, 0, 0);
    EXPECT_EQ(font.boxWidth, 0);
    saveScreenshot(game.video.screen, "font-draw-text");
}

TEST_F(Font, AlignmentPlacesTheLine) {
    const int w = 17;  // "AB C"
    struct Case {
        int align, left, right;
        float x;
    } cases[] = {
        {1, 0, 0, (320 - w) / 2},        {1, 100, 200, 100 + (100 - w) / 2},
        {1, 10, 0, 10 + (0 - 10 - w) / 2}, {2, 0, 0, 320 - w},
        {2, 50, 200, 200 - w},           {0, 100, 200, 33},
        {7, 0, 0, 33},
    };
    for (const Case& c : cases) {
        font.x = 33;
        font.DrawText("AB C", c.align, c.left, c.right);
        EXPECT_EQ(font.x, c.x) << c.align << " " << c.left << " " << c.right;
        EXPECT_EQ(font.boxX, c.x);
        EXPECT_EQ(font.boxWidth, w);
    }
}

TEST_F(Font, JustifyWidensSpacesOfLongLinesOnly) {
    font.spaceWidth = 10;  // "WWW WWW" is 70 wide, "WWW WW" 60
    struct Case {
        const char* text;
        float boxWidth;
    } cases[] = {{"WWW WWW", 100}, {"WWW WW", 60}, {"WWWWWWW", 70}};
    for (const Case& c : cases) {
        font.x = 0;
        font.DrawText(c.text, 3, 10, 110);
        EXPECT_EQ(font.x, 10) << c.text;
        EXPECT_EQ(font.boxWidth, c.boxWidth) << c.text;
    }
}

TEST_F(Font, JustifyPaysFractionsOutAsWholePixels) {
    font.spaceWidth = 10;
    font.y = 50;
    // 90 wide in 100: 2.5 extra per space, paid as 2, 3, 2, 3.
    font.DrawText("W W W W W", 3, 10, 110);
    EXPECT_EQ(font.boxWidth, 100);
    for (int start : {10, 32, 55, 77, 100}) {
        EXPECT_EQ(fixtures::screenPixel(start, 50), (Rgb{255, 255, 255})) << start;
        EXPECT_EQ(fixtures::screenPixel(start - 1, 50), (Rgb{0, 0, 0})) << start;
    }
}

TEST_F(Font, HitTestUsesTheDrawnBoxWithOpenEdges) {
    font.x = 0;
    font.y = 100;
    font.DrawText("AB C", 1, 100, 200);  // x = 141, 17 wide, 6 high
    struct Case {
        int px, py, hit;
    } cases[] = {{150, 103, 1}, {141, 103, 0}, {142, 101, 1}, {158, 103, 0},
                 {157, 105, 1}, {150, 100, 0}, {150, 106, 0}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(font.HitTest(c.px, c.py), c.hit) << c.px << "," << c.py;
    font.rowHeight = 0;
    EXPECT_EQ(font.HitTest(150, 103), 0);
}

TEST(WrapLine, BreaksAtSpacesDoubleSpacesAndInsideOverlongWords) {
    struct Case {
        const char* text;
        int available, align;
        std::vector<std::string> lines;
        std::vector<int> modes;
    } cases[] = {
        {"aaa bbb ccc", 75, 0, {"aaa bbb", "ccc"}, {0, 0}},
        {"aaaa bbbb", 75, 3, {"aaaa", "bbbb"}, {3, 3}},
        {"aa  bb", 200, 3, {"aa ", "bb"}, {0, 3}},
        {"aa  bb", 200, 1, {"aa ", "bb"}, {1, 1}},
        {"Rules:  ---------  1. Eat all.", 1000, 0, {"Rules: ", "--------- ", "1. Eat all."}, {0, 0, 0}},
        {"short", 1000, 2, {"short"}, {2}},
        // Words wider than the line are cut where they overflow.
        {"abcdefghijkl", 45, 0, {"abcd", "efgh", "ijkl"}, {0, 0, 0}},
        {"ab cdefghij", 45, 0, {"ab", "cdef", "ghij"}, {0, 0, 0}},
        {"ab", 5, 0, {"a", "b"}, {0, 0}},
    };
    BitmapFont& font = pitchTen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int n = static_cast<int>(std::strlen(c.text));
        std::vector<std::string> lines;
        std::vector<int> modes;
        for (int start = 0; start < n && lines.size() < 20;) {
            WrappedLine line = wrapLine(font, c.text, n, start, c.available, c.align);
            ASSERT_GT(line.next, start);
            lines.emplace_back(c.text + line.start, std::max(0, line.end - line.start));
            modes.push_back(line.mode);
            start = line.next;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(modes, c.modes);
    }
}

TEST_F(Font, DrawWrappedStepsDownOneLineAtATime) {
    font.x = 5;  // left-aligned lines start at the font's own x
    font.y = 10;
    // At 20 pixels per line: "AB", "CA", then "BBBBB" cut as "BBBB" and "B".
    DrawWrapped(font, "AB CA BBBBB", 20, 0, 5, 25);
    EXPECT_EQ(font.y, 10 + 4 * 20);
    EXPECT_EQ(fixtures::screenPixel(5, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(fixtures::screenPixel(5, 30), (Rgb{0, 0, 255}));
    EXPECT_EQ(fixtures::screenPixel(5, 50), (Rgb{0, 255, 0}));
    EXPECT_EQ(fixtures::screenPixel(5, 70), (Rgb{0, 255, 0}));

    font.y = 0;
    DrawWrapped(font, "", 20, 0, 0, 0);
    EXPECT_EQ(font.y, 0);
}

TEST_F(Font, MissingMetricsFileIsReported) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(font.LoadMetrics(media.dir().c_str(), "absent.txt", 5, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't load absent.txt\n");
}

TEST_F(Font, DamagedMetricsFilesAreRefusedAndChangeNothing) {
    std::string valid = metricsText(Glyphs);
    std::vector<std::pair<std::string, const char*>> cases = {
        {metricsText(Glyphs, "256"), "glyph count"},
        {metricsText(Glyphs, "-1"), "glyph count"},
        {metricsText(Glyphs, "99999999999999999999"), "glyph count"},
        {metricsText(Glyphs, "many"), "number is missing"},
        {metricsText({{'A', 0, 0, 3, 5}, {'B', 3, 0, 4, 5}}, "3"), ""},
        {valid.substr(0, valid.rfind('5')) + "x\n", "number is missing"},
        {std::string(valid).replace(valid.rfind("9 5"), 1, "99999999999"), "out of range"},
        // A glyph wider than any picture would overflow the text's width.
        {std::string(valid).replace(valid.rfind("9 5"), 1, "65536"), "out of range"},
        {std::string(valid).replace(valid.rfind("9 5"), 1, "-9"), "out of range"},
    };
    // Every shortened copy of a good file ends early.
    for (size_t length = 0; length < valid.size(); ++length)
        cases.emplace_back(valid.substr(0, length), "");
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        media.write("bad.txt", text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(font.LoadMetrics(media.dir().c_str(), "bad.txt", 5, 6));
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message.rfind("Damaged font metrics file " + media.dir() + "bad.txt: ", 0), 0u)
            << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
        EXPECT_EQ(font.glyphCount, 4);
        EXPECT_EQ(font.glyphIndex['W'], 3);
        EXPECT_EQ(font.glyphRect[3].w, 9);
    }
}
