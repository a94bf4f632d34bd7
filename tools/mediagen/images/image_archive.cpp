/*
 * Collects named pictures in insertion order and writes them as one concatenated pack plus a text
 * index of name, offset and size lines. order_ drives both packBytes and indexText, so each offset
 * in the index matches where those bytes sit in the pack.
 */
#include "images/image_archive.h"

#include <stdexcept>

void ImageArchive::add(const std::string& name, Bytes bytes) {
    // "end" would close the index early when read back, and whitespace would split a record that
    // is read field by field.
    if (name.empty() || name.size() > MaxNameLength || name == "end" ||
        name.find_first_of(" \t\r\n") != std::string::npos)
        throw std::invalid_argument("archive name not storable: " + name);
    // A repeated name keeps its first place in the order and only swaps the bytes.
    if (!files_.count(name)) order_.push_back(name);
    files_[name] = std::move(bytes);
}

bool ImageArchive::has(const std::string& name) const { return files_.count(name) != 0; }

const Bytes& ImageArchive::bytes(const std::string& name) const { return files_.at(name); }

std::string ImageArchive::indexText() const {
    std::string text;
    size_t offset = 0;
    for (const std::string& name : order_) {
        size_t size = files_.at(name).size();
        // Offsets are cumulative: entries of 100 and 40 bytes give "a 0 100" and "b 100 40".
        text += name + " " + std::to_string(offset) + " " + std::to_string(size) + "\n";
        offset += size;
    }
    return text + "end 0 0\n";
}

Bytes ImageArchive::packBytes() const {
    Bytes pack;
    for (const std::string& name : order_) {
        const Bytes& b = files_.at(name);
        pack.insert(pack.end(), b.begin(), b.end());
    }
    return pack;
}

bool ImageArchive::write(const std::string& outDir) const {
    return writeFile(outDir + "gfx.pak", packBytes()) && writeFile(outDir + "gfx.def", indexText());
}
