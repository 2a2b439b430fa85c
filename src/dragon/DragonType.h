/*
 * Defines the dragon types and the table of their spellings that ToString uses to name a value.
 */
#pragma once
// Type of a dragon: selection filter, egg pools, quests.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class DragonType : int32_t {
    Western = 0,
    Leviathan = 1,
    Feathered = 2,
    Eastern = 3,
    Mountain = 4,
    Fairy = 5,
    Cosmic = 6,
};

// KV_RecordReader::Enum takes a table of this form and, on an unknown name, lists the allowed ones
// in row order.
inline constexpr std::array<EnumName<DragonType>, 7> DragonTypeNames{{
    {DragonType::Western, "Western"},
    {DragonType::Leviathan, "Leviathan"},
    {DragonType::Feathered, "Feathered"},
    {DragonType::Eastern, "Eastern"},
    {DragonType::Mountain, "Mountain"},
    {DragonType::Fairy, "Fairy"},
    {DragonType::Cosmic, "Cosmic"},
}};

inline std::string_view ToString(DragonType value) { return EnumToString(value, DragonTypeNames); }
