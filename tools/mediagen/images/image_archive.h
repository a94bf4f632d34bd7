#pragma once
// The game reads every picture out of gfx.pak through the name, offset and
// size records of gfx.def; this collects the files and writes the pair.
#include <map>
#include <string>
#include <vector>

#include "images/image_encoders.h"

class ImageArchive {
public:
    static constexpr size_t MaxNameLength = 31;
    // Replaces an entry of the same name; names longer than the game can hold throw.
    void add(const std::string& name, Bytes bytes);
    bool has(const std::string& name) const;
    const Bytes& bytes(const std::string& name) const;
    const std::vector<std::string>& names() const { return order_; }
    // gfx.def text: one "name offset size" line per entry, closed by "end 0 0".
    std::string indexText() const;
    Bytes packBytes() const;
    bool write(const std::string& outDir) const;

private:
    std::vector<std::string> order_;
    std::map<std::string, Bytes> files_;
};
