#pragma once
#include <cstddef>
#include <cstdint>

// The image archive: gfx.pak holds whole image files back to back, gfx.def
// names each with its offset and size.
class ResourcePack {
public:
    static constexpr int MaxEntries = 1000;
    static constexpr int MaxNameLength = 31;
    char packPath[256] = {};
    char indexPath[256] = {};
    char entryName[MaxEntries][MaxNameLength + 1] = {};
    int32_t entryOffset[MaxEntries] = {};
    int32_t entrySize[MaxEntries] = {};
    int32_t entryCount = 0;
    // Why an entry can never be read (a name too long to hold, a number out
    // of range); null for a sound entry. An entry whose name was too long
    // matches no name; the others are found and fail to load with the reason.
    const char* entryProblem[MaxEntries] = {};

    // Reads the index; a missing index ends the program (status 0).
    void LoadIndex(const char* mediaDir, const char* packName, const char* indexName);
    // The entry to use for a file name: the first match among all but the
    // last entry, else the last entry. Only for a pack with entries.
    int Find(const char* name) const;
    // New buffer (free with std::free) with entry i's bytes. Null, with the
    // reason as the SDL error text, when the entry cannot be read whole.
    unsigned char* ReadEntry(int i, size_t* size) const;
};
