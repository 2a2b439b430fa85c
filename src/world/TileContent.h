/*
 * Lists the kinds of content and pairs each with its text in one table that ToString reads. The
 * driver's tiles answer carries these texts, so renaming one changes that output.
 */
#pragma once
// What a tile carries.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class TileContent : int32_t {
    None = 0,
    Royal = 1,
    Chest = 2,
    Egg = 3,
    PowerUp = 4,
    Portal = 5,
};

// The size is written out, so a new kind needs both a row and a higher count.
inline constexpr std::array<EnumName<TileContent>, 6> TileContentNames{{
    {TileContent::None, "None"},
    {TileContent::Royal, "Royal"},
    {TileContent::Chest, "Chest"},
    {TileContent::Egg, "Egg"},
    {TileContent::PowerUp, "PowerUp"},
    {TileContent::Portal, "Portal"},
}};

inline std::string_view ToString(TileContent value) { return EnumToString(value, TileContentNames); }
