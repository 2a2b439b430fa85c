#include "app/AllocatorSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// A block this large or larger is mapped on its own: pictures, sounds, render targets and the
// rasteriser's buffers, all freed whole.
constexpr int kMapThreshold = 128 * 1024;
// Free memory above the heap's top beyond this goes back at once.
constexpr int kTrimThreshold = 1024 * 1024;
// The main thread's arena and one shared by every other thread: the other threads allocate
// little and seldom, so they do not wait on each other for long.
constexpr int kArenas = 2;
}  // namespace

void AllocatorSettings::Apply() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

void AllocatorSettings::Trim() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
