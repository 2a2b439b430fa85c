#pragma once
// How a royal moves on its tower in day themes.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class RoyalBehaviour : int32_t {
    Static = 0,
    Panic = 1,
    Vertical = 2,
};

inline constexpr std::array<EnumName<RoyalBehaviour>, 3> RoyalBehaviourNames{{
    {RoyalBehaviour::Static, "Static"},
    {RoyalBehaviour::Panic, "Panic"},
    {RoyalBehaviour::Vertical, "Vertical"},
}};

inline std::string_view ToString(RoyalBehaviour value) { return EnumToString(value, RoyalBehaviourNames); }
