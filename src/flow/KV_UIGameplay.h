#pragma once
// The run's HUD. Hook: only the announcements the run's world asks for, as no-ops; the real body
// comes with the HUD work.

#include "platform/core/Component.h"

class KV_UIGameplay : public Component {
public:
    /// Hook: the new-best banner (overall when isGlobal, else the dragon's own).
    void ShowHighscore(bool isGlobal) { (void)isGlobal; }
    /// Hook: announces the current dragon's skill.
    void ShowSkillName() {}
};
