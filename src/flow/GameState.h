#pragma once
// Every screen the game can be on. The values are stored and logged by name.

#include <cstdint>
#include <string_view>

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

inline constexpr int kGameStateCount = 17;

/// The enumerator's name ("Boot", "MisteryEggOpening" ...).
std::string_view GameStateName(GameState state);
/// The scene each state shows.
std::string_view GameStateScene(GameState state);
