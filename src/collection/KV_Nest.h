#pragma once
// One of the ten nests (ids 0 to 9, equal to its index). The content record is the id; the nest
// screen keeps its own copies and fills in, while it is open, the egg lying in each nest, that
// egg's grid tile and whether the nest is unlocked (both read from the save record).

#include <cstdint>

#include "platform/core/Object.h"

struct KV_EggItem;
class KV_EggItemSlot;

class KV_Nest {
public:
    static constexpr int32_t kPricePerId = 250;

    int32_t id = 0;
    KV_EggItem* eggItem = nullptr;    ///< the egg in this nest (an entry of the save's list), run time only
    Ref<KV_EggItemSlot> eggItemSlot;  ///< that egg's grid tile, hidden while it is nested
    bool isUnlocked = false;          ///< the save's unlockedNests[id], run time only

    /// Crowns to unlock this nest: id x 250.
    int32_t UnlockPrice() const { return id * kPricePerId; }
};
