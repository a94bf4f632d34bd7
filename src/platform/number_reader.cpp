/*
 * Reads signed decimal numbers byte by byte from a stream with their size capped, and skips raw
 * bytes.
 */
#include "platform/number_reader.h"

#include <cctype>

namespace {
constexpr long long Saturation = 1000000000000000LL;
}

NumberRead readDecimal(std::FILE* file, long long& value) {
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    if (c == EOF) return NumberRead::End;
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    if (c == EOF || !std::isdigit(c)) {
        // Like "%d", a lone sign is consumed; the offending byte is not.
        if (c != EOF) std::ungetc(c, file);
        return NumberRead::NotANumber;
    }
    long long result = 0;
    while (c != EOF && std::isdigit(c)) {
        // Once result reaches 10^15, later digits are still consumed but ignored, so the product
        // cannot overflow long long.
        if (result < Saturation) result = result * 10 + (c - '0');
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    // A last digit taken just below the bound can pass it: 999999999999999 followed by 9 gives
    // about 10^16, which is clamped back here.
    if (result > Saturation) result = Saturation;
    value = negative ? -result : result;
    return NumberRead::Ok;
}

bool skipBytes(std::FILE* file, int count) {
    for (int i = 0; i < count; ++i) {
        if (std::fgetc(file) == EOF) return false;
    }
    return true;
}
