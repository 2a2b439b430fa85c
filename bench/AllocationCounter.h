#pragma once
// Heap allocations made through operator new since the program started, for the benchmarks'
// "allocs/frame" counters (the counting allocator lives in AllocationCounter.cpp).
//
// To find where a frame loop allocates, run a benchmark with KORVALEN_TRACE_ALLOCATIONS=1: the
// call stacks of the allocations made while tracing is on are kept and the most frequent ones are
// printed (through addr2line) when tracing ends.

#include <cstddef>

size_t AllocationCount();

/// Starts or pauses keeping call stacks (only when KORVALEN_TRACE_ALLOCATIONS is set).
void TraceAllocations(bool on);
/// How many stacks are kept; with ForgetTracesSince, a frame that should not count (a death, say)
/// can be taken out again.
size_t TracedAllocations();
void ForgetTracesSince(size_t mark);
/// Prints the most frequent places of the kept stacks to standard error and forgets them.
void PrintAllocationSites();
