#pragma once
// What the process holds in memory, as the system and the heap see it: the figures a long session
// is watched by (--stats, the driver's memory command, the benchmarks).

#include <string>

struct ProcessMemory {
    double residentMB = 0;  ///< resident now (VmRSS)
    double peakMB = 0;      ///< the most resident so far (VmHWM)
    double heapMB = 0;      ///< heap in live blocks, every arena and mapped block included
    double heapFreeMB = 0;  ///< heap held from the system but free (what a trim could give back)

    /// The figures now (zero where the system does not give them).
    static ProcessMemory Now();
    /// "memory 120 MB (peak 131 MB, heap 70 MB live, 12 MB free)".
    std::string Line() const;
};
