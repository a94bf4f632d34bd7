#pragma once
// Counts heap allocations made through operator new on the calling thread
// (the mixer's audio thread is not the game's). Linking this replaces the
// program's operator new; it only counts, and allocates with malloc.
#include <cstddef>

// Allocations this thread has made so far.
std::size_t allocationsSoFar();

// Allocations this thread makes while an instance is alive.
class AllocationCounter {
public:
    AllocationCounter() : start_(allocationsSoFar()) {}
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    std::size_t count() const { return allocationsSoFar() - start_; }

private:
    std::size_t start_;
};
