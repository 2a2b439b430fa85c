#pragma once
// Switches its own object off once its emitter has nothing left to show.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ParticleSystem;

class KV_ParticleSystemAutoDisable : public Component {
public:
    Ref<ParticleSystem> particleSystem;

    void Start() override;
    void Update() override;
};
