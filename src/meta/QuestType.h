/*
 * Gives each kind of quest goal a fixed 32-bit number and a text name, and ToString hands the
 * value and the table of names to EnumToString. The enum and the table are kept in step by hand: a
 * new value needs its own number, its own row and a larger array count.
 */
#pragma once
// What a quest counts. Types 1 to 3 exist but no event reports them.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

// The numbers are written out and run from 0 to 18 without a gap, so moving a line changes no
// value.
enum class QuestType : int32_t {
    PlayGames = 0,
    PlayGamesWithCertainDragonType = 1,
    PlayGamesWithCertainDragonRarity = 2,
    PlayGamesWithCertainWorld = 3,
    GetCrownsSingleGame = 4,
    GetCrowns = 5,
    GetRoyalsSingleGame = 6,
    GetRoyals = 7,
    GetTowersSingleGame = 8,
    GetTowers = 9,
    DestroyTowersSingleGame = 10,
    DestroyTowers = 11,
    GetPowerupsSingleGame = 12,
    GetPowerups = 13,
    GetChestsSingleGame = 14,
    GetChests = 15,
    GetEggs = 16,
    OpenEggs = 17,
    EnterRifts = 18,
};

// With 19 as a fixed size, a twentieth row does not compile, but a forgotten one does: the end of
// the array is then filled with default entries.
inline constexpr std::array<EnumName<QuestType>, 19> QuestTypeNames{{
    {QuestType::PlayGames, "PlayGames"},
    {QuestType::PlayGamesWithCertainDragonType, "PlayGamesWithCertainDragonType"},
    {QuestType::PlayGamesWithCertainDragonRarity, "PlayGamesWithCertainDragonRarity"},
    {QuestType::PlayGamesWithCertainWorld, "PlayGamesWithCertainWorld"},
    {QuestType::GetCrownsSingleGame, "GetCrownsSingleGame"},
    {QuestType::GetCrowns, "GetCrowns"},
    {QuestType::GetRoyalsSingleGame, "GetRoyalsSingleGame"},
    {QuestType::GetRoyals, "GetRoyals"},
    {QuestType::GetTowersSingleGame, "GetTowersSingleGame"},
    {QuestType::GetTowers, "GetTowers"},
    {QuestType::DestroyTowersSingleGame, "DestroyTowersSingleGame"},
    {QuestType::DestroyTowers, "DestroyTowers"},
    {QuestType::GetPowerupsSingleGame, "GetPowerupsSingleGame"},
    {QuestType::GetPowerups, "GetPowerups"},
    {QuestType::GetChestsSingleGame, "GetChestsSingleGame"},
    {QuestType::GetChests, "GetChests"},
    {QuestType::GetEggs, "GetEggs"},
    {QuestType::OpenEggs, "OpenEggs"},
    {QuestType::EnterRifts, "EnterRifts"},
}};

inline std::string_view ToString(QuestType value) { return EnumToString(value, QuestTypeNames); }
