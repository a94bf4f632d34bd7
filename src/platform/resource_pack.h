#pragma once
#include <cstddef>
#include <cstdint>

// The image archive: gfx.pak holds whole image files back to back, gfx.def
// names each with its offset and size.
class ResourcePack {
public:
    static constexpr int MaxEntries = 1000;
    char packPath[256] = {};
    char indexPath[256] = {};
    char entryName[MaxEntries][32] = {};
    int32_t entryOffset[MaxEntries] = {};
    int32_t entrySize[MaxEntries] = {};
    int32_t entryCount = 0;

    void LoadIndex(const char* mediaDir, const char* packName, const char* indexName);
    int Find(const char* name) const;
    // New buffer (free with std::free) with entry i's bytes; null with a
    // message when the entry cannot be read whole.
    unsigned char* ReadEntry(int i, size_t* size) const;
};
