/*
 * Makes an emitter's particles break the world objects they hit. Awake hooks the emitter's
 * collision callback, which copies the hits into a reused buffer and chooses an action by the
 * other object's tag. Royals pay out: ConsumeRoyal grants a crown, then CheckExtraCrown may add a
 * second one through the dragon's skill. Managers, the dragon and its parts may be absent, so they
 * are checked before use and a missing one skips just its own share of the work.
 */
#include "powerups/KV_DestroyerParticle.h"

#include "collection/KV_EggDisplay.h"
#include "dragon/ActivateCondition.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "meta/QuestType.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/time/Random.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_ChestDisplay.h"
#include "world/KV_LootParticlesSystem.h"
#include "world/KV_Royal.h"
#include "world/KV_RoyalDisplay.h"
#include "presentation/KV_Cues.h"

namespace {
constexpr int kEventCapacity = 64;

}  // namespace

void KV_DestroyerParticle::Awake() {
    collisionEvents.reserve(kEventCapacity);
    if (!particles) particles = GetComponent<ParticleSystem>();
    // The callback captures this component, so it must not be called after the component is gone.
    if (ParticleSystem* emitter = particles.Get())
        emitter->onParticleCollision = [this](GameObject& other, std::span<const ParticleCollisionEvent> events) {
            OnParticleCollision(other, events);
        };
}

void KV_DestroyerParticle::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_DestroyerParticle::OnParticleCollision(GameObject& other, std::span<const ParticleCollisionEvent> events) {
    // clear() keeps the reserved storage, and the loop stops adding at capacity, so a large burst
    // drops its extra hits instead of allocating.
    collisionEvents.clear();
    for (const ParticleCollisionEvent& e : events)
        if (collisionEvents.size() < collisionEvents.capacity()) collisionEvents.push_back(e);
    const size_t n = collisionEvents.size();
    // The sound depends on the running power-up and not on what was hit, so it also plays for
    // objects with none of the tags below.
    const KV_PowerUpManager* manager = FindOnce(powerUps_);
    if (manager && manager->activePowerUp && manager->GetCurrentPowerUp() == KV_PowerUp::CosmicStars &&
        manager->activePowerUp->powerUpDestroySound && KV_AudioManager::instance)
        KV_AudioManager::instance->PlayAudioClip(*manager->activePowerUp->powerUpDestroySound);
    // The tower case reads front(), which needs at least one hit.
    if (n == 0) return;
    // The tagged object may be a child of the one holding the display, hence the search through
    // its parents. The whole batch of hits counts once: ten stars on a royal in one call consume
    // it once.
    if (other.CompareTag("Royal")) {
        if (auto* royal = other.GetComponentInParent<KV_RoyalDisplay>()) ConsumeRoyal(*royal);
    } else if (other.CompareTag("Chest")) {
        if (auto* chest = other.GetComponentInParent<KV_ChestDisplay>()) chest->DestroyChest();
    } else if (other.CompareTag("Egg")) {
        if (auto* egg = other.GetComponentInParent<KV_EggDisplay>()) egg->DestroyEgg();
    } else if (other.CompareTag("PowerUp")) {
        if (auto* slot = other.GetComponentInParent<KV_PowerUpDisplay>()) {
            PlaySound(Sound::PowerUpExpired);
            PlayHaptic(Haptic::MediumImpact);
            // Effect and position are read before DisablePowerUp, so they do not depend on what
            // that call leaves in the slot.
            if (slot->powerUp) EmitEffect(slot->powerUp->powerUpPickupParticles, slot->transform().position());
            slot->DisablePowerUp();
        }
    } else if (other.CompareTag("Tower")) {
        // Of all the hits, just the first one's point is passed on as the place of impact.
        if (KV_DragonController* dragon = dragonController.Get())
            dragon->DestroyTower(other, collisionEvents.front().intersection, false);
    }
}

// A display without a royal skips the death sounds and the effect, but is still disabled and still
// pays its crown.
void KV_DestroyerParticle::ConsumeRoyal(KV_RoyalDisplay& display) {
    if (display.royal && KV_AudioManager::instance)
        for (const KV_AudioClip* clip : display.royal->deathAudioClips)
            if (clip) KV_AudioManager::instance->PlayAudioClip(*clip);
    PlayHaptic(Haptic::MediumImpact);
    if (display.royal) EmitEffect(display.royal->deathParticles, display.transform().position());
    display.DisableRoyal();
    KV_DragonController* dragon = dragonController.Get();
    if (dragon && dragon->lootParticlesSystem) dragon->lootParticlesSystem->PlayCrownParticles(1);
    if (KV_GameMode* mode = KV_GameMode::instance) {
        // One royal and one crown go to the current game, and the crown is added to the save data
        // separately, so either can happen without the other.
        mode->AddCurrentRoyals(1);
        mode->AddCurrentCrowns(1);
    }
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->saveData.AddCrowns(1);
    CheckExtraCrown();
}

// Grants a second crown when three things hold: the current dragon has the GreedyGlow skill set to
// act on getting a crown, a power-up or the dragon heart is active, and the roll succeeds.
void KV_DestroyerParticle::CheckExtraCrown() {
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* record = mode ? mode->currentDragon : nullptr;
    const KV_Skill* skill = record ? record->skill : nullptr;
    if (!skill || skill->activateCondition != ActivateCondition::WhenGettingCrown || skill->id != SkillId::GreedyGlow)
        return;
    const KV_PowerUpManager* manager = FindOnce(powerUps_);
    if (!manager || !(manager->activePowerUp || manager->hasDragonHeart)) return;
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    // Without a persistence manager the skill is valued at 0 shards, and the roll still takes
    // place.
    const int shards = persistence ? persistence->saveData.GetDragonShards(record->id) : 0;
    // The cast cuts off the fraction, so a value of 12.9 rolls as 12.
    if (!Random::Chance(int(skill->GetSkillPrimaryValue(shards)))) return;
    KV_DragonController* dragon = dragonController.Get();
    // The skill name appears after the roll, so a failed roll shows the player nothing.
    if (dragon && dragon->UIManager && dragon->UIManager->UIGameplay) dragon->UIManager->UIGameplay->ShowSkillName();
    if (dragon && dragon->lootParticlesSystem) dragon->lootParticlesSystem->PlayCrownParticles(1);
    // The bonus adds no royal: one royal with a lucky roll counts as one royal and two crowns.
    if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentCrowns(1);
    if (persistence) {
        persistence->saveData.AddCrowns(1);
        persistence->UpdateQuestsProgressByType(QuestType::GetCrowns, -1, 1);
        persistence->UpdateQuestsProgressByType(QuestType::GetCrownsSingleGame, -1, 1);
    }
}
