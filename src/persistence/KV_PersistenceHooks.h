#pragma once
// What the persistence manager needs from the game flow, which is built on top of it: the flow
// fills these in when it starts. Every hook may stay empty; the defaults are given beside each.

#include <functional>

#include "meta/QuestType.h"

class KV_Dragon;

struct KV_PersistenceHooks {
    // The integer values of the game states the manager asks about.
    static constexpr int kBoot = 0;
    static constexpr int kNest = 4;
    static constexpr int kEggOpening = 5;

    /// KV_GameManager::gameState as its integer value. Empty: the game reads as in Boot.
    std::function<int()> gameState;
    /// KV_GameManager::Title (asked for once the save is loaded, while still in Boot).
    std::function<void()> title;
    /// Sets KV_GameMode::currentDragon.
    std::function<void(const KV_Dragon&)> setCurrentDragon;
    /// The quest bookkeeping's UpdateQuestsProgressByType(questType, currentAux, progressToAdd).
    std::function<void(QuestType, int, int)> updateQuestsProgressByType;
};
