#pragma once
// The achievement and leaderboard ids the game reports; they must exist at the provider.

#include <array>
#include <string>
#include <string_view>

namespace KV_Achievements {

inline constexpr std::string_view kHighscoreLeaderboard = "Highscore";
/// Receives the share of the eight worlds a run was ever finished in.
inline constexpr std::string_view kWorldExplorer = "World Explorer";

inline constexpr std::array<std::string_view, 51> kIds = {
    "Draconian Arrival",
    "Eggcelent",
    "Eggcelerator",
    "Nest Expansionist",
    "Nest Imperialist",
    "Relentless",
    "Quest Master",
    "Dragon Mastery Rank 1",
    "Dragon Mastery Rank 2",
    "Dragon Mastery Rank 3",
    "Dragon Mastery Rank 4",
    "Dragon Mastery Rank 5",
    "Dragon Mastery Rank 6",
    "Common Korvalen",
    "Uncommon Korvalen",
    "Rare Korvalen",
    "Epic Korvalen",
    "Legendary Korvalen",
    "Mythic Korvalen",
    "Level Up! 2",
    "Level Up! 3",
    "Level Up! 4",
    "Level Up! 5",
    "Level Up! 6",
    "Level Up! 7",
    "Level Up! 8",
    "Level Up! 9",
    "Level Up! 10",
    "Exotic Colleggtor",
    "Master Colleggtor",
    "Exotic Collector",
    "Master Collector",
    "Common Dragon Rider",
    "Uncommon Dragon Rider",
    "Rare Dragon Rider",
    "Epic Dragon Rider",
    "Legendary Dragon Rider",
    "Mythic Dragon Rider",
    "Score 25",
    "Score 50",
    "Score 100",
    "Score 250",
    "Score 500",
    "Score 999",
    "Crown Magnet",
    "Crown Hoarder",
    "Royal Feast",
    "Calamity",
    "Treasure Hunter",
    "Ultimate Power",
    "World Explorer",
};

/// The localization key of an achievement's description in the game's own views:
/// "S_ACHIEVEMENTS." and the id in capitals, every run of other characters one underscore
/// ("Level Up! 2" -> "S_ACHIEVEMENTS.LEVEL_UP_2").
inline std::string DescriptionKey(std::string_view id) {
    std::string key = "S_ACHIEVEMENTS.";
    bool gap = false;
    for (char c : id) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word) {
            gap = true;
            continue;
        }
        if (gap && key.back() != '.') key += '_';
        gap = false;
        key += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return key;
}

}  // namespace KV_Achievements
