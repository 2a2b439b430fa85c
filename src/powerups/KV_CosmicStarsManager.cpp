/*
 * Restarts one particle emitter with new settings for each shower and keeps it on the dragon.
 */
#include "powerups/KV_CosmicStarsManager.h"

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"

void KV_CosmicStarsManager::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_CosmicStarsManager::PlayCosmicStars(float starsEmissionLevel, float duration, float radius) {
    ParticleSystem* stars = cosmicStarsParticles.Get();
    if (!stars) return;
    // Clears the old stars first, so a shower started during another begins afresh.
    stars->Stop(ParticleStop::StopEmittingAndClear);
    stars->duration = duration;
    stars->rateOverTime = starsEmissionLevel;
    stars->shapeRadius = radius;
    stars->gameObject().SetActive(true);
    stars->Play();
}

void KV_CosmicStarsManager::StopCosmicStars() {
    // Just the rate drops to zero; stopping with a clear would remove stars still in flight.
    if (cosmicStarsParticles) cosmicStarsParticles->rateOverTime = 0.0f;
}

void KV_CosmicStarsManager::LateUpdate() {
    if (const KV_DragonController* dragon = dragonController.Get())
        transform().SetPosition(dragon->transform().position());
}
