#pragma once
#include <cstdio>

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
