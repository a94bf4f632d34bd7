#pragma once
// Reading the game's own text files word by word. Every word must be a whole
// token: "12abc" is not a number, and a word that is too long is an error
// rather than being split into two.
#include <string>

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
// A finite number in the notation printf's "%f" writes (and scanf reads).
bool parseFloat(const std::string& token, float& value);
// The whole file, refused when larger than maxSize bytes. False with errno
// set when the file cannot be opened or read.
enum class FileRead { Ok, Missing, TooLarge, Unreadable };
FileRead readWholeFile(const std::string& path, std::string& text, size_t maxSize);
