#pragma once
// One owned egg, kept in the save record's egg list. The dragon inside is drawn when the egg is
// obtained, not when it hatches.

#include <cstdint>

struct KV_EggItem {
    int32_t eggID = 0;           // id of its egg kind (KV_Egg)
    int32_t remainingTime = 0;   // seconds of incubation left; 0 = ready to hatch; never negative
    int32_t nestedSlot = -1;     // nest index 0..9 it lies in, or -1 while it waits in the egg grid
    int32_t dragonInsideID = 0;  // id of the dragon that will hatch
    bool notified = false;       // the egg-ready notification has been sent (never cleared)

    /// Only nested eggs incubate.
    bool IsNested() const { return nestedSlot != -1; }

    bool operator==(const KV_EggItem&) const = default;

    /// The stored fields, in their stored order, for the save text: v("name", field).
    template <typename Self, typename Visitor>
    static void VisitFields(Self& self, Visitor&& v) {
        v("eggID", self.eggID);
        v("remainingTime", self.remainingTime);
        v("nestedSlot", self.nestedSlot);
        v("dragonInsideID", self.dragonInsideID);
        v("notified", self.notified);
    }
};
