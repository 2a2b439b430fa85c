#pragma once
// The player's dragon. Hook: only what the run's world reads (its position through its transform,
// its velocity and speed, its loot particles) and the skill hooks it calls, as no-ops; flight,
// contacts and skills come with the dragon work.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_LootParticlesSystem;

class KV_DragonController : public Component {
public:
    Vector3 velocity{0.0f};  ///< world units per second
    float horizontalSpeed = 3.0f;
    float verticalSpeed = 5.0f;
    bool isDead = false;
    Ref<KV_LootParticlesSystem> lootParticlesSystem;

    /// Hook: the scoring skills.
    void CheckSkillsWhenScoring() {}
    /// Hook: the chest skills.
    void CheckSkillsWhenGettingTreasureChests() {}
};
