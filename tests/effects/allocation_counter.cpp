/*
 * Replaces the test program's global operator new and delete with malloc and free, so an
 * AllocationCounter can count every new made while it lives; the count is one file-wide number, so
 * nested counters share and reset it.
 */
#include "effects/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
bool counting = false;
std::size_t allocations = 0;

void* allocate(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would be mistaken for failure.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

AllocationCounter::AllocationCounter() {
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() { counting = false; }

std::size_t AllocationCounter::count() const { return allocations; }
