#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
size_t allocations = 0;
}

size_t AllocationCount() { return allocations; }

// Counting replacement of the global allocator, weak so that another one in this program wins.
__attribute__((weak)) void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
