#pragma once
// Counts heap allocations made through operator new while an instance is
// alive. The whole test program's operator new is replaced for this, but it
// only counts inside such a scope.
#include <cstddef>

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    std::size_t count() const;
};
