/*
 * Gathers memory figures from two sources, the kernel's status file and glibc's heap statistics,
 * and formats them as one line. A source that is unavailable leaves its fields at zero.
 */
#include "app/ProcessMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr double kMB = 1024.0 * 1024.0;

/// Reads the "VmRSS:" and "VmHWM:" lines of /proc/self/status (in kB) into `m`.
void ReadStatus(ProcessMemory& m) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // strtod skips the padding after the six-character label and stops at the unit, so "VmRSS:
        // 122880 kB" gives 120.
        if (std::strncmp(line, "VmRSS:", 6) == 0) m.residentMB = std::strtod(line + 6, nullptr) / 1024.0;
        if (std::strncmp(line, "VmHWM:", 6) == 0) m.peakMB = std::strtod(line + 6, nullptr) / 1024.0;
    }
    std::fclose(status);
}

}  // namespace

ProcessMemory ProcessMemory::Now() {
    ProcessMemory m;
    ReadStatus(m);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are not part of uordblks, so hblkhd is added.
    m.heapMB = double(info.uordblks + info.hblkhd) / kMB;
    m.heapFreeMB = double(info.fordblks) / kMB;
#endif
    return m;
}

std::string ProcessMemory::Line() const {
    char line[128];
    std::snprintf(line, sizeof line, "memory %.0f MB (peak %.0f MB, heap %.0f MB live, %.0f MB free)", residentMB,
                  peakMB, heapMB, heapFreeMB);
    return line;
}
