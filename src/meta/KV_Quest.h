#pragma once
// One quest of the pool: what it counts and its objective for each difficulty.

#include <array>
#include <cstdint>

#include "meta/QuestDifficulty.h"
#include "meta/QuestType.h"
#include "platform/core/LocalizedTerm.h"
#include "platform/core/SpriteRef.h"

class KV_Quest {
public:
    int32_t id = 0;
    LocalizedTerm localizedDescription;  ///< may contain "QUESTS_AUX", replaced by the objective
    QuestType type = QuestType::PlayGames;
    SpriteRef icon;
    std::array<int32_t, 3> objectivesByDifficulty{};  ///< Easy, Medium, Hard

    int32_t Objective(QuestDifficulty difficulty) const {
        return objectivesByDifficulty[static_cast<size_t>(difficulty)];
    }
    /// Crowns for collecting a quest: Easy 5, Medium 10, Hard 15.
    static int32_t GetRewardAmount(QuestDifficulty difficulty);
};
