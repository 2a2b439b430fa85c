/*
 * Numbers seven ranks from Normal, 0, up to Master, 6, so that a higher rank also compares
 * greater, and pairs each with the text that ToString gets through EnumToString.
 */
#pragma once
// Mastery rank of a dragon by its accumulated score.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class Rank : int32_t {
    Normal = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    Diamond = 5,
    Master = 6,
};

inline constexpr std::array<EnumName<Rank>, 7> RankNames{{
    {Rank::Normal, "Normal"},
    {Rank::Bronze, "Bronze"},
    {Rank::Silver, "Silver"},
    {Rank::Gold, "Gold"},
    {Rank::Platinum, "Platinum"},
    {Rank::Diamond, "Diamond"},
    {Rank::Master, "Master"},
}};

inline std::string_view ToString(Rank value) { return EnumToString(value, RankNames); }
