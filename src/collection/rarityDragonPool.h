/*
 * Limits an egg to one dragon rarity or to none in particular, and pairs each value with its text,
 * which the content loader uses for an egg's "rarityPool".
 */
#pragma once
// Rarity an egg's dragon must have, or All. The first six equal DragonRarity.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class rarityDragonPool : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
    All = 6,
};

// The size is written out, so a new value needs both an entry and a larger number.
inline constexpr std::array<EnumName<rarityDragonPool>, 7> RarityDragonPoolNames{{
    {rarityDragonPool::Common, "Common"},
    {rarityDragonPool::Uncommon, "Uncommon"},
    {rarityDragonPool::Rare, "Rare"},
    {rarityDragonPool::Epic, "Epic"},
    {rarityDragonPool::Legendary, "Legendary"},
    {rarityDragonPool::Mythic, "Mythic"},
    {rarityDragonPool::All, "All"},
}};

inline std::string_view ToString(rarityDragonPool value) { return EnumToString(value, RarityDragonPoolNames); }
