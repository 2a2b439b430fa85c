#include "world/KV_LootParticlesSystem.h"

#include "dragon/KV_DragonController.h"

void KV_LootParticlesSystem::SetupLootParticles(KV_DragonController& dragon) { dragonController = &dragon; }

void KV_LootParticlesSystem::PlayCrownParticles(int32_t) {}

void KV_LootParticlesSystem::PlayEggParticles() {}
