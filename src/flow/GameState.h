/*
 * Numbers the screens from 0 to 16 without gaps, so a value can index the table in GameState.cpp
 * directly.
 */
#pragma once
// Every screen the game can be on.

#include <cstdint>

enum class GameState : int32_t {
    Boot = 0,
    Title = 1,
    Home = 2,
    Settings = 3,
    Nest = 4,
    EggOpening = 5,
    Store = 6,
    DragonSelection = 7,
    Gameplay = 8,
    Revived = 9,
    Postgame = 10,
    Quests = 11,
    MisteryEggOpening = 12,
    Progression = 13,
    EggObtained = 14,
    RateUs = 15,
    DailyBonus = 16,
};
