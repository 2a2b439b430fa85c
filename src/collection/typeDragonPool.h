/*
 * Limits an egg to one dragon type or leaves it open, with the texts the content loader uses for
 * an egg's "typePool".
 */
#pragma once
// Type an egg's dragon must have, or All. The first seven equal DragonType.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

// All is 7 here but 6 in rarityDragonPool, so the plain numbers of the two pools must not be
// mixed.
enum class typeDragonPool : int32_t {
    Western = 0,
    Leviathan = 1,
    Feathered = 2,
    Eastern = 3,
    Mountain = 4,
    Fairy = 5,
    Cosmic = 6,
    All = 7,
};

inline constexpr std::array<EnumName<typeDragonPool>, 8> TypeDragonPoolNames{{
    {typeDragonPool::Western, "Western"},
    {typeDragonPool::Leviathan, "Leviathan"},
    {typeDragonPool::Feathered, "Feathered"},
    {typeDragonPool::Eastern, "Eastern"},
    {typeDragonPool::Mountain, "Mountain"},
    {typeDragonPool::Fairy, "Fairy"},
    {typeDragonPool::Cosmic, "Cosmic"},
    {typeDragonPool::All, "All"},
}};

inline std::string_view ToString(typeDragonPool value) { return EnumToString(value, TypeDragonPoolNames); }
