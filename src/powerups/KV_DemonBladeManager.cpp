#include "powerups/KV_DemonBladeManager.h"

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"

void KV_DemonBladeManager::Awake() { RegisterSingleton(); }

void KV_DemonBladeManager::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_DemonBladeManager::PlayDemonBladeParticles() {
    ParticleSystem* blade = cosmicStarsParticles.Get();
    if (!blade) return;
    blade->gameObject().SetActive(true);
    blade->Emit(1);
}

void KV_DemonBladeManager::LateUpdate() {
    if (const KV_DragonController* dragon = dragonController.Get())
        transform().SetPosition(dragon->transform().position());
}
