#pragma once
// Whether the game services hold an achievement as unlocked.

#include <string>

#include "platform/services/PlatformServices.h"

inline bool AchievementUnlocked(const std::string& id) {
    for (const AchievementState& a : PlatformServices::Get().gameServices().Achievements())
        if (a.id == id) return a.unlocked;
    return false;
}
