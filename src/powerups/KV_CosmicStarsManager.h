#pragma once
// The star shower of the cosmic stars power-up: an emitter that follows the dragon and throws stars
// out around it; the stars break what they touch (a destroyer handler sits on the emitter).

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_DragonController;
class ParticleSystem;

class KV_CosmicStarsManager : public Component {
public:
    Ref<KV_DragonController> dragonController;
    Ref<ParticleSystem> cosmicStarsParticles;

    /// A fresh shower: `starsEmissionLevel` stars a second for `duration` s from within `radius`.
    void PlayCosmicStars(float starsEmissionLevel, float duration, float radius);
    /// No new stars; those in flight finish.
    void StopCosmicStars();

    void Start() override;
    /// Follows the dragon after it has moved.
    void LateUpdate() override;
};
