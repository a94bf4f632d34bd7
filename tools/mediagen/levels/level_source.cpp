/*
 * Parses the level sources into SourceLevel records and collects each problem as a printable line.
 * readLevelSources parses the directory's .txt files in sorted order, then checks numbering across
 * all files and returns at most one level per number from 1 to 100, in number order.
 * parseLevelSource goes line by line: a header opens a level, the next 15 lines are its rows, and
 * finish checks and keeps the level when the map ends or the next header arrives.
 */
#include "level_source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "level_notation.h"

namespace levelgen {

namespace {

// Cuts at the first ';' and strips trailing spaces, tabs and '\r'; leading blanks stay, so an
// indented row fails the length or character check.
std::string withoutComment(const std::string& line) {
    std::string text = line.substr(0, line.find(kCommentChar));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Checks the characters of a finished map and how many starts, exits and
// enemies it holds.
bool checkMap(const SourceLevel& level, int firstRowLine, std::vector<std::string>& errors) {
    bool ok = true;
    int starts = 0, exits = 0, enemies = 0;
    // Each bad character is reported on its own line, firstRowLine + r, and counting goes on so
    // one pass reports all of them.
    for (int r = 0; r < kMazeSize; ++r) {
        const std::string& row = level.rows[r];
        for (char c : row) {
            if (!isMapChar(c)) {
                errors.push_back(where(level.file, firstRowLine + r) + "unknown map character '" +
                                 std::string(1, c) + "'");
                ok = false;
            }
            starts += c == kStartChar;
            exits += c == kExitChar;
            enemies += isEnemyChar(c);
        }
    }
    const std::string at = where(level.file, level.line) + "level " + std::to_string(level.number) + ": ";
    // Enemies may number zero; only the start and the exit need exactly one each.
    if (starts != 1) {
        errors.push_back(at + "needs exactly one player start 'P', has " + std::to_string(starts));
        ok = false;
    }
    if (exits != 1) {
        errors.push_back(at + "needs exactly one exit 'E', has " + std::to_string(exits));
        ok = false;
    }
    if (enemies > kMaxEnemies) {
        errors.push_back(at + "has " + std::to_string(enemies) + " enemies, at most " +
                         std::to_string(kMaxEnemies) + " fit");
        ok = false;
    }
    return ok;
}

// Reads up to four words; a fourth word means the name contained a blank.
bool parseHeader(const std::string& text, SourceLevel& level, std::string& problem) {
    std::istringstream in(text);
    std::string keyword, number, name, extra;
    in >> keyword >> number >> name >> extra;
    if (keyword != "level") {
        problem = "expected \"level <number> <name>\", found \"" + text + "\"";
        return false;
    }
    // At most three digits, so stoi cannot overflow; the 1..100 range is checked later, so "0" or
    // "250" pass here.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
        number.size() > 3) {
        problem = "level number must be a whole number, found \"" + number + "\"";
        return false;
    }
    if (name.empty() || !extra.empty() || name.size() > static_cast<size_t>(kMaxWordLength)) {
        problem = "level name must be one word of 1 to " + std::to_string(kMaxWordLength) + " characters";
        return false;
    }
    level.number = std::stoi(number);
    level.name = name;
    return true;
}

}  // namespace

void parseLevelSource(const std::string& text, const std::string& fileName,
                      std::vector<SourceLevel>& levels, std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    SourceLevel current;
    // 0..14 while rows are being read, and 15 after a full map until finish runs.
    int rowsRead = -1;  // -1: between levels
    int firstRowLine = 0;
    bool currentOk = true;
    bool skipping = false;  // after a bad header, up to the next "level" line

    // Does nothing between levels. A short map is reported and checkMap is skipped; a full map is
    // kept only if checkMap passes and no row had the wrong length. Afterwards the parser is
    // always between levels.
    auto finish = [&]() {
        if (rowsRead < 0) return;
        if (rowsRead < kMazeSize) {
            errors.push_back(where(fileName, current.line) + "level " + std::to_string(current.number) +
                             ": map has " + std::to_string(rowsRead) + " rows, needs " +
                             std::to_string(kMazeSize));
        } else if (checkMap(current, firstRowLine, errors) && currentOk) {
            levels.push_back(current);
        }
        rowsRead = -1;
    };

    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = withoutComment(raw);
        // While rows remain, every nonblank line is a row, even one that reads like a header.
        if (rowsRead >= 0 && rowsRead < kMazeSize) {
            // Inside a map every line is a row; a blank line means the map ended early.
            if (line.empty()) {
                // A line holding only a comment is blank at this point too, so it also ends the
                // map.
                finish();
                continue;
            }
            // A wrong-length row is still stored so the later rows keep their places; currentOk
            // then drops the level in finish.
            if (line.size() != static_cast<size_t>(kMazeSize)) {
                errors.push_back(where(fileName, lineNumber) + "map row has " + std::to_string(line.size()) +
                                 " characters, needs " + std::to_string(kMazeSize));
                currentOk = false;
            }
            // checkMap numbers each row's errors from this line.
            if (rowsRead == 0) firstRowLine = lineNumber;
            current.rows[rowsRead++] = line;
            continue;
        }
        if (line.empty()) continue;
        // After a bad header, lines are skipped until one starts with "level", so the bad level's
        // map rows are not each reported as bad headers.
        if (skipping && line.rfind("level", 0) != 0) continue;
        skipping = false;
        // A new header closes the previous level; after a full map this is where the map is
        // checked and kept.
        finish();
        current = SourceLevel{};
        current.file = fileName;
        current.line = lineNumber;
        currentOk = true;
        std::string problem;
        if (!parseHeader(line, current, problem)) {
            errors.push_back(where(fileName, lineNumber) + problem);
            skipping = true;
            continue;
        }
        rowsRead = 0;
    }
    // Closes the last level when the text ends.
    finish();
}

std::vector<SourceLevel> readLevelSources(const std::string& dir, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overloads do not throw: a missing or unreadable directory becomes one error
    // and an empty result.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".txt") files.push_back(it->path());
    if (error) {
        errors.push_back(dir + ": " + error.message());
        return {};
    }
    // Sorted so that files are parsed and reported in a fixed order; among duplicate numbers the
    // first in this order is kept.
    std::sort(files.begin(), files.end());

    std::vector<SourceLevel> levels;
    for (const fs::path& file : files) {
        // Opened in binary, so Windows line ends reach the parser as a trailing '\r', which
        // withoutComment strips.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            errors.push_back(file.filename().string() + ": cannot be read");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        parseLevelSource(text.str(), file.filename().string(), levels, errors);
    }

    // Points into levels, which is not changed after this, so the pointers stay valid; a later
    // level with a taken number is reported with the first one's place.
    std::map<int, const SourceLevel*> byNumber;
    for (const SourceLevel& level : levels) {
        const std::string at = where(level.file, level.line) + "level " + std::to_string(level.number);
        if (level.number < 1 || level.number > kLevelCount)
            errors.push_back(at + ": numbers run from 1 to " + std::to_string(kLevelCount));
        else if (auto [it, added] = byNumber.emplace(level.number, &level); !added)
            errors.push_back(at + ": already defined at " + it->second->file + ":" +
                             std::to_string(it->second->line));
    }
    // Each number 1..100 without a kept level is reported, so a level that failed to parse also
    // shows up as missing.
    for (int number = 1; number <= kLevelCount; ++number)
        if (!byNumber.count(number)) errors.push_back(dir + ": level " + std::to_string(number) + " is missing");

    std::vector<SourceLevel> sorted;
    // std::map iterates by key, so the result is in level-number order.
    for (const auto& [number, level] : byNumber) sorted.push_back(*level);
    return sorted;
}

}  // namespace levelgen
