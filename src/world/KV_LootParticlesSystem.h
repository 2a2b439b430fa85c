#pragma once
// The dragon's loot effects: bursts of crowns flying from the dragon whenever crowns are paid, and
// the egg sparkle when an egg is picked up.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_DragonController;

class KV_LootParticlesSystem : public Component {
public:
    Ref<KV_DragonController> dragonController;

    void SetupLootParticles(KV_DragonController& dragon);
    void PlayCrownParticles(int32_t numberOfCrowns);
    void PlayEggParticles();
};
