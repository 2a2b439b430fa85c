#pragma once
// One entry of the progression track: reached at a threshold of accumulated score.

#include <cstdint>

#include "meta/Rank.h"
#include "meta/RewardType.h"

class KV_ProgressReward {
public:
    int32_t progress = 0;  ///< accumulated score at which the entry is reached
    RewardType rewardType = RewardType::Crowns;
    int32_t quantity = 0;      ///< crowns of a Crowns entry; egg entries give one egg
    Rank rank = Rank::Normal;  ///< the rank card this entry is: collecting it unlocks that rank's achievement
};
