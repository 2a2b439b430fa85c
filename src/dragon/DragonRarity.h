/*
 * Gives each rarity a number and a spelling, with ToString going from value to text through the
 * table.
 */
#pragma once
// Rarity of a dragon: egg pools, hatch rewards, display.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

// Numbered without gaps from Common at 0 to Mythic at 5; a zero-initialised rarity is therefore
// Common.
enum class DragonRarity : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
};

inline constexpr std::array<EnumName<DragonRarity>, 6> DragonRarityNames{{
    {DragonRarity::Common, "Common"},
    {DragonRarity::Uncommon, "Uncommon"},
    {DragonRarity::Rare, "Rare"},
    {DragonRarity::Epic, "Epic"},
    {DragonRarity::Legendary, "Legendary"},
    {DragonRarity::Mythic, "Mythic"},
}};

inline std::string_view ToString(DragonRarity value) { return EnumToString(value, DragonRarityNames); }
