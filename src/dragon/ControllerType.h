/*
 * Lists the controller choices and ties each to its spelling through one table, which ToString
 * searches by value.
 */
#pragma once
// Which flight controller drives a dragon (R = reversed gravity).

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

// A reversed variant is its plain one plus 1: Hold is 2, RHold 3. GoToTap and Follow have none.
enum class ControllerType : int32_t {
    Tap = 0,
    RTap = 1,
    Hold = 2,
    RHold = 3,
    GoToTap = 4,
    Follow = 5,
};

inline constexpr std::array<EnumName<ControllerType>, 6> ControllerTypeNames{{
    {ControllerType::Tap, "Tap"},
    {ControllerType::RTap, "RTap"},
    {ControllerType::Hold, "Hold"},
    {ControllerType::RHold, "RHold"},
    {ControllerType::GoToTap, "GoToTap"},
    {ControllerType::Follow, "Follow"},
}};

inline std::string_view ToString(ControllerType value) { return EnumToString(value, ControllerTypeNames); }
