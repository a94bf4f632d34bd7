#include "platform/text_reader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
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
