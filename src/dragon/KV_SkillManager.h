#pragma once
// The four effects the skills play around the dragon: the X-charge's sparks, the roar's shock
// ring, the hedgehog's spikes and the toxic cloud. Each follows the dragon and plays on request.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_DragonController;
class ParticleSystem;

class KV_SkillManager : public Component {
public:
    Ref<KV_DragonController> dragonController;
    Ref<ParticleSystem> XChargeParticles;
    Ref<ParticleSystem> roar;
    Ref<ParticleSystem> hedgehogParticles;
    Ref<ParticleSystem> toxicCloudParticles;

    /// Keeps the effects on the dragon after it has moved this frame.
    void LateUpdate() override;

    void PlayXChargeParticles();
    void PlayRoarParticles();
    void PlayHedgehogParticles();
    void PlayToxicCloudParticles();
};
