#pragma once
// The dragon's loot effects: bursts of crowns flying from the dragon whenever crowns are paid (one
// crown every 0.1 s), and the egg sparkle when an egg is picked up. A small pool of crown emitters
// lets payments overlap; when every emitter is busy a payment shows no particles.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_DragonController;
class ParticleSystem;

class KV_LootParticlesSystem : public Component {
public:
    static constexpr int kCrownEmitters = 4;
    static constexpr float kBurstInterval = 0.1f;

    Ref<KV_DragonController> dragonController;
    std::vector<Ref<ParticleSystem>> crownParticles;
    Ref<ParticleSystem> eggParticles;

    /// Makes the emitters when the scene gave none.
    void Awake() override;

    /// Hangs the emitters under the main camera (unit scale, inactive) for this dragon.
    void SetupLootParticles(KV_DragonController& dragon);
    /// n crowns fly from the dragon, one every 0.1 s, from the first free emitter.
    void PlayCrownParticles(int32_t numberOfCrowns);
    void PlayEggParticles();

private:
    void Restart(ParticleSystem& emitter);
};
