/*
 * Keeps the skill effects at the dragon's position and restarts the requested one from its
 * beginning.
 */
#include "dragon/KV_SkillManager.h"

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace {
void PlayEffect(ParticleSystem* effect) {
    if (!effect) return;
    // The effect objects are built inactive, so they have to be switched on before they can play.
    effect->gameObject().SetActive(true);
    // A second call while it plays starts a fresh burst rather than being ignored.
    effect->Stop();
    effect->Play();
}
}  // namespace

// Without a dragon the effects stay where they last were.
void KV_SkillManager::LateUpdate() {
    if (dragonController) transform().SetPosition(dragonController->transform().position());
}

void KV_SkillManager::PlayXChargeParticles() { PlayEffect(XChargeParticles.Get()); }
void KV_SkillManager::PlayRoarParticles() { PlayEffect(roar.Get()); }
void KV_SkillManager::PlayHedgehogParticles() { PlayEffect(hedgehogParticles.Get()); }
void KV_SkillManager::PlayToxicCloudParticles() { PlayEffect(toxicCloudParticles.Get()); }
