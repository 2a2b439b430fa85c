/*
 * Pairs each trigger point with its spelling, so that content can name it and ToString can turn a
 * value back into text. The enumeration and the table have to be kept in step by hand.
 */
#pragma once
// The trigger point at which a skill is consulted. A skill holds exactly one value and every
// test is an equality test; some values only label skills whose effect is keyed on the id alone.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

// The values are the single bits from 2 to 131072, yet they do not work as a mask here: 4 | 8
// gives 12, which equals neither WhenScoring nor WhenEatingRoyal. Zero and 1 name no enumerator,
// so a zero-initialised variable holds no trigger point.
enum class ActivateCondition : int32_t {
    WhenInitializingGameplayCamera = 2,
    WhenScoring = 4,
    WhenEatingRoyal = 8,
    WhenGettingCrown = 16,
    WhenGettingTreasure = 32,
    WhenDestroyingTowers = 64,
    WhenDying = 128,
    WhenFlapping = 256,
    WhenGettingPowerUp = 512,
    WhileUsingPowerUp = 1024,
    WhenCalculatingPowerUpChances = 2048,
    WhenCalculatingPowerUpPower = 4096,
    WhenCalculatingTileChances = 8192,
    WhenCalculatingRiftChances = 16384,
    ResetsWhenChangingTheme = 32768,
    WhenColliding = 65536,
    WhenPickingUpSomething = 131072,
};

// A new enumerator needs a row here and a larger count. With the count raised but no row added,
// the last entry is value-initialised and reads as value 0; with more rows than the count, the
// code does not compile.
inline constexpr std::array<EnumName<ActivateCondition>, 17> ActivateConditionNames{{
    {ActivateCondition::WhenInitializingGameplayCamera, "WhenInitializingGameplayCamera"},
    {ActivateCondition::WhenScoring, "WhenScoring"},
    {ActivateCondition::WhenEatingRoyal, "WhenEatingRoyal"},
    {ActivateCondition::WhenGettingCrown, "WhenGettingCrown"},
    {ActivateCondition::WhenGettingTreasure, "WhenGettingTreasure"},
    {ActivateCondition::WhenDestroyingTowers, "WhenDestroyingTowers"},
    {ActivateCondition::WhenDying, "WhenDying"},
    {ActivateCondition::WhenFlapping, "WhenFlapping"},
    {ActivateCondition::WhenGettingPowerUp, "WhenGettingPowerUp"},
    {ActivateCondition::WhileUsingPowerUp, "WhileUsingPowerUp"},
    {ActivateCondition::WhenCalculatingPowerUpChances, "WhenCalculatingPowerUpChances"},
    {ActivateCondition::WhenCalculatingPowerUpPower, "WhenCalculatingPowerUpPower"},
    {ActivateCondition::WhenCalculatingTileChances, "WhenCalculatingTileChances"},
    {ActivateCondition::WhenCalculatingRiftChances, "WhenCalculatingRiftChances"},
    {ActivateCondition::ResetsWhenChangingTheme, "ResetsWhenChangingTheme"},
    {ActivateCondition::WhenColliding, "WhenColliding"},
    {ActivateCondition::WhenPickingUpSomething, "WhenPickingUpSomething"},
}};

inline std::string_view ToString(ActivateCondition value) { return EnumToString(value, ActivateConditionNames); }
