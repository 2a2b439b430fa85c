#pragma once
// Difficulty of an active quest; selects the objective and the crowns reward.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class QuestDifficulty : int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

inline constexpr std::array<EnumName<QuestDifficulty>, 3> QuestDifficultyNames{{
    {QuestDifficulty::Easy, "Easy"},
    {QuestDifficulty::Medium, "Medium"},
    {QuestDifficulty::Hard, "Hard"},
}};

inline std::string_view ToString(QuestDifficulty value) { return EnumToString(value, QuestDifficultyNames); }
