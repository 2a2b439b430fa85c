/*
 * Lists the tower combinations and the texts ToString gives for them, which also appear in the
 * driver's tiles answer.
 */
#pragma once
// Which towers a tile shows.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class TileType : int32_t {
    None = 0,
    Top = 1,
    Bottom = 2,
    // Equals Top and Bottom combined as bits: 1 | 2 = 3.
    Both = 3,
};

inline constexpr std::array<EnumName<TileType>, 4> TileTypeNames{{
    {TileType::None, "None"},
    {TileType::Top, "Top"},
    {TileType::Bottom, "Bottom"},
    {TileType::Both, "Both"},
}};

inline std::string_view ToString(TileType value) { return EnumToString(value, TileTypeNames); }
