/*
 * Maps a GameState to its name and to the scene that shows it, both read from one table indexed by
 * the enum's number. The lookups check the range first, so a stray cast value never reads outside
 * the table.
 */
#include "flow/GameState.h"

namespace {
struct StateInfo {
    std::string_view name;
    std::string_view scene;
};
// Rows follow the enum's order. Title, Home, Gameplay and Revived share S_Home.
constexpr StateInfo kStates[kGameStateCount] = {
    {"Boot", "S_Loading"},
    {"Title", "S_Home"},
    {"Home", "S_Home"},
    {"Settings", "S_Settings"},
    {"Nest", "S_Nest"},
    {"EggOpening", "S_EggOpening"},
    {"Store", "S_Store"},
    {"DragonSelection", "S_DragonSelection"},
    {"Gameplay", "S_Home"},
    {"Revived", "S_Home"},
    {"Postgame", "S_Postgame"},
    {"Quests", "S_Quests"},
    {"MisteryEggOpening", "S_MisteryEggOpening"},
    {"Progression", "S_Progression"},
    {"EggObtained", "S_EggObtained"},
    {"RateUs", "S_RateUs"},
    {"DailyBonus", "S_DailyBonus"},
};
}  // namespace

std::string_view GameStateName(GameState state) {
    int i = int(state);
    return i >= 0 && i < kGameStateCount ? kStates[i].name : std::string_view("Unknown");
}

std::string_view GameStateScene(GameState state) {
    int i = int(state);
    return i >= 0 && i < kGameStateCount ? kStates[i].scene : std::string_view();
}
