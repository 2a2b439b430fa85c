/*
 * Numbers the tail shapes from 0 to 13 and pairs each with its text; ToString hands the value and
 * the table to EnumToString.
 */
#pragma once
// Shape family of a dragon's tail; sets the trail width curve.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class TailType : int32_t {
    Reptile = 0,
    Lion = 1,
    Scorpion = 2,
    Demon = 3,
    Imp = 4,
    Armadillo = 5,
    Rattlesnake = 6,
    Kite = 7,
    Balanced = 8,
    Plane = 9,
    Chameleos = 10,
    Slim = 11,
    Whale = 12,
    Leviathan = 13,
};

// The count must grow with the enum: a fifteenth row under a count of 14 does not compile, and a
// raised count without its row leaves a value-initialised entry at the end.
inline constexpr std::array<EnumName<TailType>, 14> TailTypeNames{{
    {TailType::Reptile, "Reptile"},
    {TailType::Lion, "Lion"},
    {TailType::Scorpion, "Scorpion"},
    {TailType::Demon, "Demon"},
    {TailType::Imp, "Imp"},
    {TailType::Armadillo, "Armadillo"},
    {TailType::Rattlesnake, "Rattlesnake"},
    {TailType::Kite, "Kite"},
    {TailType::Balanced, "Balanced"},
    {TailType::Plane, "Plane"},
    {TailType::Chameleos, "Chameleos"},
    {TailType::Slim, "Slim"},
    {TailType::Whale, "Whale"},
    {TailType::Leviathan, "Leviathan"},
}};

inline std::string_view ToString(TailType value) { return EnumToString(value, TailTypeNames); }
