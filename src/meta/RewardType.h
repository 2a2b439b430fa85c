/*
 * Numbers nine kinds of reward and keeps a table of their names, which ToString passes to
 * EnumToString along with the value.
 */
#pragma once
// What an entry of the progression track gives.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class RewardType : int32_t {
    Crowns = 0,
    MisteryEgg = 1,
    RacialEgg = 2,
    CommonEgg = 3,
    UncommonEgg = 4,
    RareEgg = 5,
    EpicEgg = 6,
    LegendaryEgg = 7,
    MythicEgg = 8,
};

// Each text repeats its enumerator letter for letter, MisteryEgg included, so renaming one side
// alone makes the code and the printed name differ.
inline constexpr std::array<EnumName<RewardType>, 9> RewardTypeNames{{
    {RewardType::Crowns, "Crowns"},
    {RewardType::MisteryEgg, "MisteryEgg"},
    {RewardType::RacialEgg, "RacialEgg"},
    {RewardType::CommonEgg, "CommonEgg"},
    {RewardType::UncommonEgg, "UncommonEgg"},
    {RewardType::RareEgg, "RareEgg"},
    {RewardType::EpicEgg, "EpicEgg"},
    {RewardType::LegendaryEgg, "LegendaryEgg"},
    {RewardType::MythicEgg, "MythicEgg"},
}};

inline std::string_view ToString(RewardType value) { return EnumToString(value, RewardTypeNames); }
