#pragma once
// The burst of bones, in the dragon's two colours, where the dragon dies; winged dragons also
// lose their wings in it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleTypes.h"

class KV_DragonController;
class ParticleSystem;

class KV_DeathParticlesSystem : public Component {
public:
    Ref<KV_DragonController> dragonController;
    Ref<ParticleSystem> deathParticles;  ///< the burst's root effect
    Ref<ParticleSystem> wingsParticles;
    Ref<ParticleSystem> coloredBonesParticles;
    ColorRange bonesColor;  ///< from the dragon's primary to its secondary colour

    /// Colours the burst for this dragon and hides it until the death.
    void SetupDeathParticles(KV_DragonController& controller);
    /// Plays the burst where the dragon is.
    void PlayDeathParticles();
};
