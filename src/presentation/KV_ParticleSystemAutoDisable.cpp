/*
 * Takes the emitter assigned to it, or finds one on its object at Start, and deactivates that
 * object once the emitter is no longer alive.
 */
#include "presentation/KV_ParticleSystemAutoDisable.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

void KV_ParticleSystemAutoDisable::Start() {
    if (!particleSystem) particleSystem = gameObject().GetComponent<ParticleSystem>();
}

void KV_ParticleSystemAutoDisable::Update() {
    if (particleSystem && !particleSystem->isAlive()) gameObject().SetActive(false);
}
