#pragma once
// The progression track shared by all dragons: at most 31 entries in ascending order of
// threshold, entry 0 being the start at 0.

#include <cstdint>
#include <vector>

#include "dragon/DragonType.h"
#include "meta/KV_ProgressReward.h"
#include "meta/Rank.h"

class KV_ProgressTree {
public:
    static constexpr int32_t MaxEntries = 31;  ///< each dragon keeps 31 collected flags

    std::vector<KV_ProgressReward> TableListWithIndexLabels;

    /// Rank by accumulated score: below 100 Normal, then Bronze 100, Silver 500, Gold 1500,
    /// Platinum 3000, Diamond 6000, Master 10000.
    static Rank CalculateMasteryLevel(int32_t score);
    /// Lowest accumulated score of a rank.
    static int32_t RankThreshold(Rank rank);
    /// Egg id an egg entry gives (RacialEgg: 7 + the dragon's type); 0 for Crowns and MisteryEgg.
    static int32_t EggIdFor(RewardType rewardType, DragonType dragonType);
};
