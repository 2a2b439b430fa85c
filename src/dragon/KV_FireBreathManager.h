#pragma once
// The fire breath of the chilli power-up: flames pour from the dragon's mouth in the direction it
// faces, with a sparse second emitter whose particles are the ones that touch the course.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_DragonController;
class ParticleSystem;

class KV_FireBreathManager : public Component {
public:
    static constexpr float kFlameRate = 25.0f;    ///< visible flames per second
    static constexpr float kColliderRate = 2.0f;  ///< touching particles per second

    Ref<KV_DragonController> dragonController;
    Ref<ParticleSystem> fireBreathParticles;
    Ref<ParticleSystem> fireBreathParticlesColliders;

    /// Breathes fire for `duration` seconds.
    void PlayFireBreath(float duration);
    /// No new flames; those already out fade as they go.
    void StopFireBreath();

    void Start() override;
    /// Follows the mouth after the dragon has moved.
    void LateUpdate() override;
};
