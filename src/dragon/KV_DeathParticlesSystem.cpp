/*
 * Prepares the death burst when a dragon is set up and fires it on request. Setup comes first,
 * because it stores the controller whose position the burst is played at. It can run again for
 * another dragon, which recolours the burst and hides it anew.
 */
#include "dragon/KV_DeathParticlesSystem.h"

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

void KV_DeathParticlesSystem::SetupDeathParticles(KV_DragonController& controller) {
    dragonController = &controller;
    if (deathParticles) deathParticles->gameObject().SetActive(false);
    const KV_Dragon* dragon = controller.dragon;
    if (dragon) bonesColor = ColorRange(dragon->primaryColor, dragon->secondaryColor);
    if (coloredBonesParticles) coloredBonesParticles->startColor = bonesColor;
    if (ParticleSystem* wings = wingsParticles.Get()) {
        // Hidden first, so wings shown for an earlier dragon do not stay on for a wingless one.
        wings->gameObject().SetActive(false);
        if (dragon && dragon->isWinged) {
            wings->startColor = bonesColor;
            wings->gameObject().SetActive(true);
        }
    }
}

void KV_DeathParticlesSystem::PlayDeathParticles() {
    ParticleSystem* burst = deathParticles.Get();
    const KV_DragonController* dragon = dragonController.Get();
    if (!burst || !dragon) return;
    // Moved while still hidden, so the burst does not appear at its old place.
    burst->transform().SetPosition(dragon->transform().position());
    burst->gameObject().SetActive(true);
    // The bones and wings are effects of their own under the burst.
    for (ParticleSystem* part : burst->gameObject().GetComponentsInChildren<ParticleSystem>()) part->Play();
}
