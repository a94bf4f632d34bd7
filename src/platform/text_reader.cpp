#include "platform/text_reader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr long long Saturation = 1000000000000000LL;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

bool TokenReader::next(std::string& token) {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return false;
    const size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
    token.assign(text_, start, pos_ - start);
    return true;
}

bool TokenReader::atEnd() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    return pos_ >= text_.size();
}

bool parseInt(const std::string& token, int& value) {
    if (token.empty() || token.find('\0') != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(token.c_str(), &end, 10);
    if (errno != 0 || end == token.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool parseUnsigned(const std::string& token, unsigned long long high, unsigned long long& value) {
    if (token.empty() || token.size() > 20 || token[0] < '0' || token[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(token.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number > high) return false;
    value = number;
    return true;
}

bool parseFloat(const std::string& token, float& value) {
    if (token.empty() || token.find('\0') != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(token.c_str(), &end);
    if (errno != 0 || end == token.c_str() || *end != '\0' || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

FileRead readWholeFile(const std::string& path, std::string& text, size_t maxSize) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FileRead::Missing;
    text.clear();
    char chunk[4096];
    size_t got;
    FileRead result = FileRead::Ok;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, got);
        if (text.size() > maxSize) {
            result = FileRead::TooLarge;
            break;
        }
    }
    if (result == FileRead::Ok && std::ferror(file)) result = FileRead::Unreadable;
    std::fclose(file);
    return result;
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
        if (result < Saturation) result = result * 10 + (c - '0');
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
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
