#pragma once
#include <cstddef>

#include "platform/sprite.h"

// A sprite whose image holds glyphs, with the metrics that place them.
class BitmapFont : public sprite {
public:
    float boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    int glyphCount = 0;
    unsigned char glyphIndex[256] = {};
    struct Rect { int x, y, w, h; };
    Rect glyphRect[255] = {};
    int rowHeight = 0;
    int spaceWidth = 0;
    int variant = 0;

    // Returns false (with a message naming the file) when the file is missing
    // or damaged, leaving the glyph tables as they were; the caller decides
    // whether that ends the program.
    bool LoadMetrics(const char* mediaDir, const char* fileName, int spaceWidth, int rowHeight);
    int TextWidth(const char* text);
    void DrawText(const char* text, int align, int left, int right);
    int HitTest(int px, int py) const;

    // The same on the first length bytes of text, which need not end there;
    // lets wrapped text be drawn line by line without copying it.
    int TextWidth(const char* text, size_t length);
    void DrawText(const char* text, size_t length, int align, int left, int right);

    // Advance of one byte of text: a space, or a glyph and its 1-pixel gap.
    int Advance(unsigned char c) const {
        return c == ' ' ? spaceWidth : glyphRect[glyphIndex[c]].w + 1;
    }
};

// One line of a wrapped text: the bytes from start up to end, drawn with the
// alignment mode; the following line begins at next.
struct WrappedLine {
    int start, end, next, mode;
};
// Where the line beginning at start breaks: at the last space before the byte
// that makes it wider than available, or after a double space (which ends a
// paragraph). A word wider than the whole line is broken inside the word.
WrappedLine wrapLine(const BitmapFont& font, const char* text, int length, int start, int available,
                     int align);
// Draws text as lines lineStep apart, wrapping at right (or at the screen's
// width when right is 0).
void DrawWrapped(BitmapFont& font, const char* text, int lineStep, int align, int left, int right);
