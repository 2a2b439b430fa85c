#pragma once
// One of the ten nests (ids 0 to 9, equal to its index). The egg lying in a nest and whether it
// is unlocked come from the save record; the nest screen keeps that run-time state beside this.

#include <cstdint>

class KV_Nest {
public:
    int32_t id = 0;

    /// Crowns to unlock this nest: id x 250.
    int32_t UnlockPrice() const { return id * 250; }
};
