#include "AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
size_t allocations = 0;

constexpr int kDepth = 10;
constexpr size_t kStacks = 200000;
struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
};
// Fixed storage: recording a stack must not allocate.
std::array<Stack, kStacks>* stacks = nullptr;
size_t recorded = 0;
bool tracing = false, inside = false;

void Record() {
    if (!tracing || inside || recorded >= kStacks) return;
    inside = true;
    Stack& s = (*stacks)[recorded++];
    void* frames[kDepth + 1];
    const int n = backtrace(frames, kDepth + 1);
    s.depth = std::max(0, n - 1);  // leave out Record (operator new is kept: it shows the caller inlined into it)
    std::copy(frames + 1, frames + 1 + s.depth, s.frames.begin());
    inside = false;
}

// KORVALEN_TRACE_ALLOCATIONS=N prints the N most frequent places (12 when it is not a number).
size_t PrintedPlaces() {
    const char* wanted = std::getenv("KORVALEN_TRACE_ALLOCATIONS");
    const long n = wanted ? std::strtol(wanted, nullptr, 10) : 0;
    return n > 1 ? size_t(n) : 12;
}

}  // namespace

void PrintAllocationSites() {
    if (!stacks) return;
    tracing = false;
    std::vector<std::pair<size_t, const Stack*>> counts;
    for (size_t i = 0; i < recorded; ++i) {
        const Stack& s = (*stacks)[i];
        auto same = [&](const auto& c) { return c.second->depth == s.depth && c.second->frames == s.frames; };
        if (auto it = std::find_if(counts.begin(), counts.end(), same); it != counts.end())
            ++it->first;
        else
            counts.emplace_back(1, &s);
    }
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(stderr, "%zu allocations traced, %zu places\n", recorded, counts.size());
    for (size_t i = 0; i < std::min<size_t>(counts.size(), PrintedPlaces()); ++i) {
        std::fprintf(stderr, "--- %zu times:\n", counts[i].first);
        for (int f = 0; f < counts[i].second->depth; ++f) {
            // Each frame through addr2line on the file it lies in (the program or a library).
            Dl_info info{};
            void* at = counts[i].second->frames[size_t(f)];
            if (!dladdr(at, &info) || !info.dli_fname) continue;
            char command[1024];
            std::snprintf(command, sizeof command, "addr2line -C -f -i -p -e '%s' 0x%zx 1>&2", info.dli_fname,
                          size_t(uintptr_t(at) - uintptr_t(info.dli_fbase) - 1));  // the call, not the return
            std::fflush(stderr);
            if (std::system(command) != 0) std::fprintf(stderr, "(addr2line failed)\n");
        }
    }
    recorded = 0;
}

size_t AllocationCount() { return allocations; }
size_t TracedAllocations() { return recorded; }
void ForgetTracesSince(size_t mark) { recorded = std::min(recorded, mark); }

void TraceAllocations(bool on) {
    static const bool wanted = std::getenv("KORVALEN_TRACE_ALLOCATIONS") != nullptr;
    if (!wanted || on == tracing) return;
    if (on && !stacks) {
        stacks = new std::array<Stack, kStacks>();
        void* warm[1];
        backtrace(warm, 1);  // the first call loads the unwinder, which allocates
    }
    tracing = on;
}

// Counting replacement of the global allocator, weak so that another one in this program wins.
__attribute__((weak)) void* operator new(std::size_t size) {
    ++allocations;
    Record();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
