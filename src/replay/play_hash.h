#pragma once
// Fingerprints of a game for comparing two plays of the same session: one of
// everything that decides what happens next, one of what was on the screen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/video.h"

// A 64-bit hash fed a machine word at a time: a screen of 150 KB a frame
// must cost next to nothing. Four lanes run side by side so that the
// multiplications overlap; the result depends on the bytes and their order.
class WordHash {
public:
    void addBytes(const void* data, size_t size);
    void addInt(long long value);
    void addFloat(float value);
    void addText(const std::string& text);
    uint64_t value() const;

private:
    void addWord(uint64_t word);
    uint64_t lanes_[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                          0x082efa98ec4e6c89ull};
    uint64_t length_ = 0;
};

// The pixels of a surface, row by row (the padding at the end of a row is
// left out).
uint64_t surfaceHash(SDL_Surface* surface);

// Every piece of game state that decides later frames: the main and play
// states, the input, the fade, the play state (level store, maze, player,
// enemies, counters, particles, popups), where each picture and font stands
// and how see-through it is, and the random generator's position. Reading
// the generator's position draws from it, so this is for the end of a run.
uint64_t playStateHash();

// "0123456789abcdef"
std::string hexHash(uint64_t value);
