#pragma once
// What the persistence manager needs from the game flow, which is built on top of it: the flow
// fills these in when it starts. Every hook may stay empty; the defaults are given beside each.

#include <functional>

#include <string_view>

#include "flow/GameState.h"
#include "meta/QuestType.h"

class KV_Dragon;

struct KV_PersistenceHooks {
    /// KV_GameManager::gameState. Empty: the game reads as in Boot.
    std::function<GameState()> gameState;
    /// KV_GameManager::Title (asked for once the save is loaded, while still in Boot).
    std::function<void()> title;
    /// Sets KV_GameMode::currentDragon.
    std::function<void(const KV_Dragon&)> setCurrentDragon;
    /// Hears every quest report (questType, currentAux, progressToAdd) after the active quests took
    /// it (KV_PersistenceManager::UpdateQuestsProgressByType). Empty: nobody listens.
    std::function<void(QuestType, int, int)> updateQuestsProgressByType;
    /// Unlocks a game-services achievement by name (the record's own achievements, such as a first
    /// mystery egg). Empty: nothing is reported.
    std::function<void(std::string_view)> unlockAchievement;
};
