/*
 * Reads a font's glyph table from a text metrics file and draws strings with it, left-aligned,
 * centred, right-aligned or justified, and wraps long text into lines. LoadMetrics parses into
 * local tables through MetricsParser, which keeps the first problem met, and copies them into the
 * font only when the whole file parsed. TextWidth and DrawText both leave the text's box in boxX,
 * boxY, boxWidth and boxHeight, which HitTest then tests. DrawWrapped asks wrapLine for one line
 * at a time, draws it and moves font.y down.
 */
#include "platform/bitmap_font.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/media_path.h"
#include "platform/platform_state.h"
#include "platform/text_reader.h"

namespace {

// Byte stretches between the sections of a metrics file.
constexpr int HeadingBytes = 13;
// Fixed byte stretches: the file's layout must match them exactly, or the numbers after them are
// misread.
constexpr int AfterCountBytes = 18;
constexpr int AfterCharactersBytes = 19;
constexpr int AfterWidthsBytes = 18;
// Glyph indices are kept in unsigned char entries, so a count up to 255 gives indices 0..254.
constexpr int MaxGlyphs = 255;
constexpr long long MaxPictureSide = 65535;

// Parses a metrics file into fresh tables; the font only takes them when the
// whole file made sense.
struct MetricsParser {
    std::FILE* file;
    // Null while every read so far was fine; once set, number() keeps reporting failure even for a
    // good read.
    const char* problem = nullptr;

    bool skip(int count) {
        if (skipBytes(file, count)) return true;
        problem = "the file ends early";
        return false;
    }
    // The message tells a file that ends early from a missing number from one outside low..high.
    bool number(long long low, long long high, long long& value,
                const char* rangeProblem = "a number is out of range") {
        NumberRead read = readDecimal(file, value);
        if (read == NumberRead::End) problem = "the file ends early";
        else if (read == NumberRead::NotANumber) problem = "a number is missing";
        else if (value < low || value > high) problem = rangeProblem;
        return problem == nullptr;
    }
    bool byte(int& value) {
        value = std::fgetc(file);
        if (value != EOF) return true;
        problem = "the file ends early";
        return false;
    }
    // Each number in the file is followed by one separator byte, which is read but never checked;
    // the default range keeps the value within an int.
    bool numberThenSeparator(long long& value, long long low = INT_MIN, long long high = INT_MAX,
                             const char* rangeProblem = "a number is out of range") {
        int separator = 0;
        return number(low, high, value, rangeProblem) && byte(separator);
    }
};

}  // namespace

// spaceWidth, rowHeight and variant change even when loading then fails; the glyph tables do not.
bool BitmapFont::LoadMetrics(const char* mediaDir, const char* fileName, int spaceWidthValue,
                             int rowHeightValue) {
    spaceWidth = spaceWidthValue;
    rowHeight = rowHeightValue;
    variant = 0;
    char path[256];
    if (!buildMediaPath(path, mediaDir, fileName)) {
        std::fprintf(stderr, "Couldn't load %s: %s\n", fileName, SDL_GetError());
        return false;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::fprintf(stderr, "Couldn't load %s\n", fileName);
        return false;
    }

    MetricsParser parser{file};
    // A character the file does not list keeps index 0 and draws with the first glyph.
    unsigned char newIndex[256] = {};
    Rect newRects[MaxGlyphs] = {};
    long long count = 0;
    bool ok = parser.skip(HeadingBytes);
    ok = ok && parser.number(0, MaxGlyphs, count, "the glyph count is not 0 to 255");
    ok = ok && parser.skip(AfterCountBytes);
    // Each glyph's character is one byte plus a separator byte; a character listed twice ends up
    // with its later glyph.
    for (int i = 0; ok && i < count; ++i) {
        int character = 0, separator = 0;
        ok = parser.byte(character) && parser.byte(separator);
        if (ok) newIndex[character] = static_cast<unsigned char>(i);
    }
    ok = ok && parser.skip(AfterCharactersBytes);
    // A column of numbers the drawing has no use for; read past it.
    for (int i = 0; ok && i < count; ++i) {
        long long unused = 0;
        ok = parser.numberThenSeparator(unused);
    }
    ok = ok && parser.skip(AfterWidthsBytes);
    // Four numbers per glyph, taken in the order of Rect's members.
    for (int i = 0; ok && i < count; ++i) {
        long long values[4] = {};
        // A glyph lies on a picture, which SDL measures in 16 bits; anything
        // else would run the text's width past what an int can count.
        for (long long& value : values) {
            ok = ok && parser.numberThenSeparator(value, 0, MaxPictureSide,
                                                  "a glyph rectangle is out of range (0-65535)");
        }
        if (ok) {
            newRects[i] = Rect{static_cast<int>(values[0]), static_cast<int>(values[1]),
                               static_cast<int>(values[2]), static_cast<int>(values[3])};
        }
    }
    // Closed before judging the result, so both outcomes release the file.
    std::fclose(file);
    if (!ok) {
        std::fprintf(stderr, "Damaged font metrics file %s: %s\n", path, parser.problem);
        return false;
    }
    // The font changes only here: a damaged file leaves its previous glyphs in use.
    glyphCount = static_cast<int>(count);
    std::memcpy(glyphIndex, newIndex, sizeof glyphIndex);
    std::memcpy(glyphRect, newRects, sizeof glyphRect);
    return true;
}

int BitmapFont::TextWidth(const char* text) { return TextWidth(text, std::strlen(text)); }

// Measures with each byte's advance alone, without justification, and records the box at the
// current x and y so that HitTest sees the measured text.
int BitmapFont::TextWidth(const char* text, size_t length) {
    boxX = x;
    boxY = y;
    float width = 0;
    for (size_t i = 0; i < length; ++i) {
        width += static_cast<float>(Advance(static_cast<unsigned char>(text[i])));
    }
    boxWidth = width;
    boxHeight = frameHeight;
    return static_cast<int>(width);
}

void BitmapFont::DrawText(const char* text, int align, int left, int right) {
    DrawText(text, std::strlen(text), align, left, right);
}

// align 0 draws from x, 1 centres, 2 right-aligns, 3 justifies; the span is left..right when
// either is non-zero, else the whole screen. Centring a 100-pixel text on a 320-pixel screen with
// no margins sets x to 110.
void BitmapFont::DrawText(const char* text, size_t length, int align, int left, int right) {
    const int screenWidth = platformState().screenWidth;
    const bool margins = left != 0 || right != 0;
    float extra = 0;
    if (align == 1) {
        int width = TextWidth(text, length);
        x = static_cast<float>(margins ? left + (right - left - width) / 2 : (screenWidth - width) / 2);
    } else if (align == 2) {
        int width = TextWidth(text, length);
        x = static_cast<float>(margins ? right - width : screenWidth - width);
    } else if (align == 3) {
        // For justification, a left of 0 keeps the current x as the start, yet available is still
        // measured from left.
        if (left != 0) x = static_cast<float>(left);
        int width = TextWidth(text, length);
        // Example: 200 pixels available, a 150-pixel line with 5 spaces gives 10 extra pixels per
        // space; a 120-pixel line is kept as it is, since 120 * 1.6 = 192 is less than 200.
        int available = right != 0 ? right - left : screenWidth - left;
        int spaces = 0;
        for (size_t i = 0; i < length; ++i) spaces += text[i] == ' ';
        // Without a space there is nothing to widen.
        if (spaces > 0) extra = static_cast<float>(available - width) / static_cast<float>(spaces);
        // A line well short of the margin (the end of a paragraph) stays as it is.
        if (static_cast<double>(width) * 1.6 < static_cast<double>(available)) extra = 0;
    }

    // The box starts where the text starts after alignment.
    boxX = x;
    boxY = y;
    float carry = 0;
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // With an extra of 2.5, the first space advances 2 plus spaceWidth and carries 0.5; the
        // second carries 1.0, advances 3 plus spaceWidth and drops the carry back to 0.
        if (c == ' ') {
            // The fractions of the extra space are paid out as whole pixels.
            int whole = static_cast<int>(extra);
            carry += extra - static_cast<float>(whole);
            x += static_cast<float>(whole + spaceWidth + static_cast<int>(carry));
            if (carry >= 1) carry -= 1;
        } else {
            // variant moves the source down by whole rowHeights, picking another row of the font
            // picture.
            const Rect& glyph = glyphRect[glyphIndex[c]];
            BlitPart(glyph.x, glyph.y + rowHeight * variant, glyph.w, glyph.h);
            x += static_cast<float>(glyph.w);
            x += 1;
        }
    }
    boxWidth = x - boxX;
    boxHeight = frameHeight;
    // x returns to where the text began; boxWidth keeps how far the drawing went.
    x = boxX;
}

// Strict bounds, so a point on the box edge misses; the height tested is rowHeight, not boxHeight.
int BitmapFont::HitTest(int px, int py) const {
    float fx = static_cast<float>(px), fy = static_cast<float>(py);
    return x < fx && fx < x + boxWidth && y < fy && fy < y + static_cast<float>(rowHeight) ? 1 : 0;
}

// p walks forward, adding each byte's advance, until the line overflows, a double space or the
// text ends; end (exclusive) is then pulled back to the last space so that words stay whole, and
// next is where the following line starts, n + 1 once the text is used up.
WrappedLine wrapLine(const BitmapFont& font, const char* text, int n, int start, int available,
                     int align) {
    int width = 0;
    int p = start;
    int mode = align;
    while (true) {
        if (text[p] == ' ' && p + 1 < n && text[p + 1] == ' ') {
            // A double space ends the paragraph; its last line is not justified.
            mode = align == 3 ? 0 : align;
            p += 2;
            break;
        }
        width += font.Advance(static_cast<unsigned char>(text[p]));
        if (width > available) break;
        if (++p >= n) {
            p = n;
            break;
        }
    }

    // Example: "ab cd" overflowing at 'd' (p = 4): end walks back from 3 to the space at 2, the
    // line is "ab" and the next one starts at 3.
    int end = 0;
    if (p >= n || p == 0 || text[p] == ' ') {
        end = p;
    } else {
        end = p - 1;
        while (end > 0 && text[end] != ' ') --end;
    }
    // The walk back stops at 0, not at start, so a line with no space of its own lands below
    // start. For "abcdef" with room for 3 bytes, p = 3 and end falls to 0, so the line is cut at
    // 3.
    if (p < n && (end < start || (end == start && text[start] != ' '))) {
        // No space to break at within this line: the word is wider than the
        // line, so break it where it overflows, keeping at least one byte so
        // that every line makes progress.
        end = p > start ? p : start + 1;
        return WrappedLine{start, end, end, mode};
    }
    return WrappedLine{start, end, p >= n ? n + 1 : end + 1, mode};
}

// available follows DrawText's margin rule; font.y is left one lineStep below the last line drawn.
void DrawWrapped(BitmapFont& font, const char* text, int lineStep, int align, int left, int right) {
    const int available = right != 0 ? right - left : platformState().screenWidth - left;
    const int n = static_cast<int>(std::strlen(text));
    int start = 0;
    while (start < n) {
        WrappedLine line = wrapLine(font, text, n, start, available, align);
        int length = line.end > line.start ? line.end - line.start : 0;
        font.DrawText(text + line.start, static_cast<size_t>(length), line.mode, left, right);
        start = line.next;
        font.y += static_cast<float>(lineStep);
    }
}
