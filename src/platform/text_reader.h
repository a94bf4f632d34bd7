#pragma once
// Reading the game's own text files, in one place: numbers from a stream the
// way fscanf's "%d" reads them (the archive index, the font metrics), and
// whole files taken word by word (the levels, the continue file, recordings).
#include <cstdio>
#include <string>

// Outcome of reading one decimal number from a text stream.
enum class NumberRead { Ok, NotANumber, End };

// Reads a decimal integer the way fscanf's "%d" does: leading white space,
// an optional sign, then digits; the byte after the digits stays unread, so a
// token that is not a number can still be read as text afterwards. Unlike
// "%d" it never overflows: values beyond +-10^15 stick at that bound, which
// every caller then rejects as out of range.
NumberRead readDecimal(std::FILE* file, long long& value);

// Skips count bytes; false when the stream ends first.
bool skipBytes(std::FILE* file, int count);

// Word by word: every word must be a whole token. "12abc" is not a number,
// and a word that is too long is an error rather than being split into two.
class TokenReader {
public:
    explicit TokenReader(const std::string& text) : text_(text) {}
    // The next run of non-blank characters; false at the end of the text.
    bool next(std::string& token);
    // True when only blanks are left.
    bool atEnd();

private:
    const std::string& text_;
    size_t pos_ = 0;
};

bool parseInt(const std::string& token, int& value);
// A whole number of digits alone (no sign, no blanks) from 0 to high.
bool parseUnsigned(const std::string& token, unsigned long long high, unsigned long long& value);
// A finite number in the notation printf's "%f" writes (and scanf reads).
bool parseFloat(const std::string& token, float& value);
// The whole file, refused when larger than maxSize bytes. False with errno
// set when the file cannot be opened or read.
enum class FileRead { Ok, Missing, TooLarge, Unreadable };
FileRead readWholeFile(const std::string& path, std::string& text, size_t maxSize);
