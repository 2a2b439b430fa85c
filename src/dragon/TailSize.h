/*
 * Pairs each tail length, from Tiny at 0 to Massive at 4, with its text, which ToString looks up.
 * A sixth size needs a table row and an array count of 6.
 */
#pragma once
// Length class of a dragon's tail; sets the trail lifetime.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class TailSize : int32_t {
    Tiny = 0,
    Short = 1,
    Medium = 2,
    Large = 3,
    Massive = 4,
};

inline constexpr std::array<EnumName<TailSize>, 5> TailSizeNames{{
    {TailSize::Tiny, "Tiny"},
    {TailSize::Short, "Short"},
    {TailSize::Medium, "Medium"},
    {TailSize::Large, "Large"},
    {TailSize::Massive, "Massive"},
}};

inline std::string_view ToString(TailSize value) { return EnumToString(value, TailSizeNames); }
