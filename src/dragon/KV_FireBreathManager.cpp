/*
 * Keeps the fire breath at the dragon's mouth each frame and switches the visible and the touching
 * emitter on and off together. StopFireBreath leaves both rates at zero, so a new breath has to go
 * through PlayFireBreath, which sets them again.
 */
#include "dragon/KV_FireBreathManager.h"

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"

namespace {
void Breathe(ParticleSystem* flames, float duration, float rate) {
    if (!flames) return;
    // Clearing first makes a repeated breath start afresh, with the new duration and rate in place
    // before Play.
    flames->Stop(ParticleStop::StopEmittingAndClear);
    flames->duration = duration;
    flames->rateOverTime = rate;
    flames->gameObject().SetActive(true);
    flames->Play();
}
}  // namespace

void KV_FireBreathManager::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_FireBreathManager::PlayFireBreath(float duration) {
    Breathe(fireBreathParticles.Get(), duration, kFlameRate);
    Breathe(fireBreathParticlesColliders.Get(), duration, kColliderRate);
}

void KV_FireBreathManager::StopFireBreath() {
    if (fireBreathParticles) fireBreathParticles->rateOverTime = 0.0f;
    if (fireBreathParticlesColliders) fireBreathParticlesColliders->rateOverTime = 0.0f;
}

void KV_FireBreathManager::LateUpdate() {
    const KV_DragonController* dragon = dragonController.Get();
    if (!dragon) return;
    // The mouth gives only the place; the direction comes from the dragon. Without a mouth the
    // flames start at the dragon's own position.
    const Transform& from = dragon->mouth ? dragon->mouth->transform : dragon->transform();
    transform().SetPosition(from.position());
    transform().SetRotation(dragon->transform().rotation());
}
