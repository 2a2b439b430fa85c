/*
 * Turns accumulated score into a rank and reward types into egg ids, using fixed tables and no
 * stored state.
 */
#include "meta/KV_ProgressTree.h"

#include <array>

namespace {
// Indexed by the Rank value, so the order must match the enum and stay ascending.
constexpr std::array<int32_t, 7> Thresholds{0, 100, 500, 1500, 3000, 6000, 10000};
}

// The last threshold passed wins: 1600 passes 100, 500 and 1500 and gives 3, Gold; a negative
// score stays at 0.
Rank KV_ProgressTree::CalculateMasteryLevel(int32_t score) {
    int rank = 0;
    for (size_t i = 1; i < Thresholds.size(); ++i)
        if (score >= Thresholds[i]) rank = static_cast<int>(i);
    return static_cast<Rank>(rank);
}

int32_t KV_ProgressTree::RankThreshold(Rank rank) { return Thresholds[static_cast<size_t>(rank)]; }

int32_t KV_ProgressTree::EggIdFor(RewardType rewardType, DragonType dragonType) {
    switch (rewardType) {
        case RewardType::Crowns:
        case RewardType::MisteryEgg:
            return 0;
        case RewardType::RacialEgg:
            // A dragon type with the value 2 gives egg 9.
            return 7 + static_cast<int32_t>(dragonType);
        case RewardType::CommonEgg:
            return 1;
        case RewardType::UncommonEgg:
            return 2;
        case RewardType::RareEgg:
            return 3;
        case RewardType::EpicEgg:
            return 4;
        case RewardType::LegendaryEgg:
            return 5;
        case RewardType::MythicEgg:
            return 6;
    }
    return 0;
}
