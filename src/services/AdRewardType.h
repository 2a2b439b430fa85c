#pragma once
// What a rewarded video was asked for; the finished video's reward goes to the screen that owns it.

#include <array>
#include <cstdint>

#include "platform/core/EnumNames.h"

enum class AdRewardType : int32_t {
    Revive = 0,           // the revive screen: the run goes on
    DuplicateCrowns = 1,  // the post-game screen: the run's crowns once more
    StoreCounter = 2,     // the store's ad counter
    AccelerateEgg = 3,    // the nest: an hour off the selected egg
    FreeEgg = 4,          // the store's free egg offer
};

inline constexpr std::array<EnumName<AdRewardType>, 5> kAdRewardTypeNames{{
    {AdRewardType::Revive, "Revive"},
    {AdRewardType::DuplicateCrowns, "DuplicateCrowns"},
    {AdRewardType::StoreCounter, "StoreCounter"},
    {AdRewardType::AccelerateEgg, "AccelerateEgg"},
    {AdRewardType::FreeEgg, "FreeEgg"},
}};
