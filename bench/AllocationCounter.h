#pragma once
// Heap allocations made through operator new since the program started, for the benchmarks'
// "allocs/frame" counters (the counting allocator lives in AllocationCounter.cpp).

#include <cstddef>

size_t AllocationCount();
