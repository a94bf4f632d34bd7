/*
 * Writes data.lvl with stdio and reads it back with a stream. The writer emits the header line,
 * then for each level its word, 17 slot lines and 16 column lines. The reader takes the same
 * tokens in the same order, filling slots and tiles in array order, and expects exactly
 * kLevelCount levels.
 */
#include "level_file.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace levelgen {

bool writeLevelFile(const std::string& path, const std::vector<CompiledLevel>& levels, std::string& error) {
    // fclose is the deleter, so every early return closes the file; the success path releases it
    // and closes by hand to check the result.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    FILE* out = file.get();
    std::fprintf(out, "%s\n", kLevelFileHeader);
    for (const CompiledLevel& level : levels) {
        std::fprintf(out, "%s\n", level.word.c_str());
        for (const Slot& slot : level.slots) std::fprintf(out, "%d %d %d\n", slot.col, slot.row, slot.kind);
        // One stored column per line, as the game reads them.
        for (int col = 0; col < kGridSize; ++col)
            for (int row = 0; row < kGridSize; ++row)
                std::fprintf(out, "%d%c", level.tiles[col][row], row + 1 < kGridSize ? ' ' : '\n');
    }
    // ferror catches a failed earlier write; fclose's result catches a failure when the last
    // buffered data is flushed.
    if (std::ferror(out) || std::fclose(file.release()) != 0) {
        error = "writing " + path + " failed";
        return false;
    }
    return true;
}

namespace {

// Accepts a token only when stoi used every character, so "12x" or "3.5" fail; stoi throws on
// non-numbers and out-of-range values, and both end as false.
bool readInt(std::istream& in, int& value) {
    std::string token;
    if (!(in >> token)) return false;
    size_t used = 0;
    try {
        value = std::stoi(token, &used);
    } catch (...) {
        return false;
    }
    return used == token.size();
}

}  // namespace

bool readLevelFile(const std::string& path, std::vector<CompiledLevel>& levels, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string header;
    if (!(in >> header)) {
        error = path + ": empty file";
        return false;
    }
    // Sizes the result to 100 default levels up front; on failure the levels read so far stay
    // filled and the rest keep their defaults.
    levels.assign(kLevelCount, CompiledLevel{});
    for (int n = 0; n < kLevelCount; ++n) {
        CompiledLevel& level = levels[n];
        const std::string at = path + ": level " + std::to_string(n + 1) + ": ";
        if (!(in >> level.word)) {
            error = at + "missing";
            return false;
        }
        for (Slot& slot : level.slots) {
            if (!readInt(in, slot.col) || !readInt(in, slot.row) || !readInt(in, slot.kind)) {
                error = at + "bad or missing slot numbers";
                return false;
            }
        }
        // tiles is [col][row], so this reads column by column, the order writeLevelFile writes.
        for (auto& column : level.tiles) {
            for (int& code : column) {
                if (!readInt(in, code)) {
                    error = at + "bad or missing tile codes";
                    return false;
                }
            }
        }
    }
    // Any token after the hundredth level is an error, so a file with too many levels fails as
    // well.
    std::string extra;
    if (in >> extra) {
        error = path + ": text after the last level: \"" + extra + "\"";
        return false;
    }
    return true;
}

}  // namespace levelgen
