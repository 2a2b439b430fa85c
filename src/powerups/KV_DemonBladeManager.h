#pragma once
// The demon blade a flapping skill throws: one spinning blade flies ahead of the dragon and breaks
// what it touches (a destroyer handler sits on the emitter). The emitter follows the dragon.

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

class KV_DragonController;
class ParticleSystem;

class KV_DemonBladeManager : public Singleton<KV_DemonBladeManager> {
public:
    Ref<KV_DragonController> dragonController;
    /// The blade emitter (named after the stars it was first made for).
    Ref<ParticleSystem> cosmicStarsParticles;

    /// Throws one blade.
    void PlayDemonBladeParticles();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
