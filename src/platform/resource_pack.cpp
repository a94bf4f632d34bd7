#include "platform/resource_pack.h"

#include <SDL.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/error_text.h"
#include "platform/media_path.h"
#include "platform/platform_close.h"
#include "platform/text_reader.h"

namespace {

// An overlong name is stored cut short and would match a different name, so
// such an entry is never found; every other damaged entry is found by its
// name and fails to load with its reason.
const char* const NameTooLong = "entry name longer than 31 characters in the index";

// Reads one blank-separated token of at most MaxNameLength characters into
// name. A longer token is read to its end and reported, never stored whole.
bool readName(std::FILE* file, char (&name)[ResourcePack::MaxNameLength + 1], bool& tooLong) {
    tooLong = false;
    if (std::fscanf(file, "%31s", name) != 1) return false;
    int c = std::fgetc(file);
    if (c != EOF && !std::isspace(c)) {
        tooLong = true;
        while (c != EOF && !std::isspace(c)) c = std::fgetc(file);
    }
    return true;
}

// Reads a number field; a token that is not a number leaves the field as it
// was and stays in the stream for the next record's name.
void readField(std::FILE* file, int32_t& field, const char*& problem) {
    long long value = 0;
    if (readDecimal(file, value) != NumberRead::Ok) return;
    if (value < INT32_MIN || value > INT32_MAX) {
        if (!problem) problem = "offset or size out of range in the index";
        value = value < 0 ? INT32_MIN : INT32_MAX;
    }
    field = static_cast<int32_t>(value);
}

}  // namespace

void ResourcePack::LoadIndex(const char* mediaDir, const char* packName, const char* indexName) {
    packPath[0] = '\0';
    indexPath[0] = '\0';
    bool packFits = buildMediaPath(packPath, mediaDir, packName);
    if (!buildMediaPath(indexPath, mediaDir, indexName)) {
        std::fprintf(stderr, "Couldn't load %s%s\n", mediaDir, indexName);
        endProgram(0);
    }
    std::FILE* file = std::fopen(indexPath, "rb");
    if (!file) {
        std::fprintf(stderr, "Couldn't load %s\n", indexPath);
        endProgram(0);
    }
    int i = 0;
    bool closed = false;
    int damaged = 0, firstDamaged = -1;
    while (true) {
        entryName[i][0] = '\0';
        entryProblem[i] = packFits ? nullptr : "the archive path is too long";
        bool tooLong = false;
        readName(file, entryName[i], tooLong);
        if (tooLong) entryProblem[i] = NameTooLong;
        readField(file, entryOffset[i], entryProblem[i]);
        readField(file, entrySize[i], entryProblem[i]);
        if (!tooLong && std::strcmp(entryName[i], "end") == 0) {
            closed = true;
            break;
        }
        if (entryProblem[i] && firstDamaged < 0) firstDamaged = i;
        damaged += entryProblem[i] != nullptr;
        if (++i == MaxEntries) break;
    }
    entryCount = i;
    // The index still loads, but whoever looks at the missing pictures later
    // should learn where things went wrong.
    if (!closed) {
        int c = std::fgetc(file);
        while (c != EOF && std::isspace(c)) c = std::fgetc(file);
        std::fprintf(stderr, "%s: %s\n", indexPath,
                     c == EOF ? "the index ends without its closing \"end\" record"
                              : "more than 1000 entries in the index; the rest are ignored");
    }
    if (damaged > 0) {
        std::fprintf(stderr, "%s: %d entries cannot be used, the first (entry %d): %s\n", indexPath, damaged,
                     firstDamaged, entryProblem[firstDamaged]);
    }
    std::fclose(file);
}

int ResourcePack::Find(const char* name) const {
    for (int i = 0; i < entryCount - 1; ++i) {
        if (entryProblem[i] != NameTooLong && std::strcmp(entryName[i], name) == 0) return i;
    }
    return entryCount - 1;
}

unsigned char* ResourcePack::ReadEntry(int i, size_t* size) const {
    *size = 0;
    if (i < 0 || i >= entryCount) {
        setErrorText("no entry %d in %s", i, indexPath);
        return nullptr;
    }
    if (entryProblem[i]) {
        setErrorText("entry %d of %s: %s", i, indexPath, entryProblem[i]);
        return nullptr;
    }
    std::FILE* file = std::fopen(packPath, "rb");
    if (!file) {
        setErrorText("cannot open the image archive %s", packPath);
        return nullptr;
    }
    long long offset = entryOffset[i], length = entrySize[i];
    long long fileSize = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) fileSize = std::ftell(file);
    if (offset < 0 || length <= 0 || fileSize < 0 || offset + length > fileSize) {
        setErrorText("entry \"%s\" (offset %lld, size %lld) does not lie within %s (%lld bytes)",
                     entryName[i], offset, length, packPath, fileSize);
        std::fclose(file);
        return nullptr;
    }
    auto* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length)));
    if (!buffer) endProgram(2);
    bool whole = std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 &&
                 std::fread(buffer, 1, static_cast<size_t>(length), file) ==
                     static_cast<size_t>(length);
    std::fclose(file);
    if (!whole) {
        std::free(buffer);
        setErrorText("cannot read entry \"%s\" from %s", entryName[i], packPath);
        return nullptr;
    }
    *size = static_cast<size_t>(length);
    return buffer;
}
