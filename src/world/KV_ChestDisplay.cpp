/*
 * Draws a chest for a slot, shows it and settles everything that breaking it sets off. EnableChest
 * shows the objects and lets Setup draw the kind into `chest`, which DestroyChest later reads for
 * sounds, effects, payout, quests and the found flag before it hides the slot. The payout goes
 * through PayCrowns and ReportCrownQuests, which run a second time when the dragon's skill grants
 * a bonus. Managers are looked up at the moment of use, and one that is absent only drops its own
 * share of the work.
 */
#include "world/KV_ChestDisplay.h"

#include <span>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "meta/QuestType.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_VibrationManager.h"
#include "services/KV_GameServicesManager.h"
#include "world/KV_Chest.h"
#include "world/KV_LootParticlesSystem.h"
#include "world/KV_WorldArt.h"

namespace {

// One step of the quests of `type` (whatever quest is active), through the persistence manager.
void ReportQuest(QuestType type, int amount) {
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    if (persistence) persistence->UpdateQuestsProgressByType(type, -1, amount);
}

}  // namespace

void KV_ChestDisplay::Start() { Dragon(); }

KV_DragonController* KV_ChestDisplay::Dragon() {
    // The search is repeated at each call until a dragon turns up; from then on the result is
    // kept.
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
    return dragonController.Get();
}

void KV_ChestDisplay::EnableChest() {
    if (spriteRenderer) spriteRenderer->gameObject().SetActive(true);
    if (chestCollider) chestCollider->gameObject().SetActive(true);
    // Every enable draws again, so a reused slot can show a different kind.
    Setup();
}

void KV_ChestDisplay::DisableChest() {
    if (spriteRenderer) spriteRenderer->gameObject().SetActive(false);
    if (chestCollider) chestCollider->gameObject().SetActive(false);
}

void KV_ChestDisplay::Setup() {
    // With no kinds to draw from this is null: the rune decoration is hidden and DestroyChest does
    // nothing.
    chest = GetRandomChest();
    if (spriteRenderer && chest) KV_WorldArt::Show(*spriteRenderer, chest->sprite);
    if (extraAtrezzo) extraAtrezzo->SetActive(chest && chest->hasExtraRunes);
}

const KV_Chest* KV_ChestDisplay::GetRandomChest() const {
    if (chests.empty()) return nullptr;
    weights_.clear();  // reused: no allocation once it has grown to the slot's kinds
    // Weights and chests share their positions, so the drawn index picks the matching kind.
    // Entries of `chests` must not be null.
    for (const KV_Chest* c : chests) weights_.push_back(c->chance);
    const int index = Random::WeightedIndex(std::span<const int>(weights_));
    return chests[size_t(index < 0 ? 0 : index)];
}

int32_t KV_ChestDisplay::GetCrownsContent() const {
    if (!chest) return 0;
    // With crowns (2, 5), a draw of 2.5 pays 2 and a draw of 3.5 pays 4. Each call draws afresh,
    // so a caller that needs one amount has to keep it.
    return Random::RoundToInt(Random::Range(chest->crowns.x, chest->crowns.y));
}

double KV_ChestDisplay::FoundProgress(bool wooden, bool iron, bool golden, bool runic) {
    const int found = int(wooden) + int(iron) + int(golden) + int(runic);
    // Two kinds found give 2 * 0.25 * 100 = 50, all four give 100.
    return found * 0.25 * 100.0;
}

void KV_ChestDisplay::DestroyChest() {
    if (!chest) return;
    const KV_Chest& broken = *chest;
    if (auto* audio = KV_AudioManager::instance)
        for (const KV_AudioClip* clip : broken.explosionAudioClips)
            if (clip) audio->PlayAudioClip(*clip);
    if (auto* haptics = KV_VibrationManager::instance) haptics->HapticFeedback(Haptic::MediumImpact);
    if (auto* vfx = KV_VFXManager::instance) vfx->EmitFromPosition(broken.brokenChestParticles, transform().position());

    // Drawn once, so that the payout, the quests and a possible bonus all use the same amount.
    const int32_t crowns = GetCrownsContent();
    PayCrowns(crowns);
    ReportQuest(QuestType::GetChests, 1);
    ReportQuest(QuestType::GetChestsSingleGame, 1);
    ReportCrownQuests(crowns);
    SetFoundFlag(broken.id);

    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* dragon = mode ? mode->currentDragon : nullptr;
    const KV_Skill* skill = dragon ? dragon->skill : nullptr;
    // The bonus needs this very skill with this condition, and below also an active power-up or a
    // dragon heart in hand.
    if (skill && skill->activateCondition == ActivateCondition::WhenGettingCrown && skill->id == SkillId::GreedyGlow) {
        const KV_PowerUpManager* powerUps = FindOnce(powerUps_);
        const bool holding = powerUps && (powerUps->activePowerUp || powerUps->hasDragonHeart);
        const KV_SaveData* save =
            KV_PersistenceManager::instance ? &KV_PersistenceManager::instance->saveData : nullptr;
        // The shards of the dragon set the strength of the skill; without a save it is rated at 0
        // shards.
        const int shards = save ? save->GetDragonShards(dragon->id) : 0;
        // The cast drops the fraction, so a value of 12.7 is drawn as 12. The draw happens only
        // while something is held.
        if (holding && Random::Chance(int(skill->GetSkillPrimaryValue(shards)))) {
            if (auto* hud = FindOnce(hud_)) hud->ShowSkillName();
            // Pays the same amount again: a chest of 3 crowns brings 6. The crown quests count
            // both payouts, while the chest quests count one chest.
            PayCrowns(crowns);
            ReportCrownQuests(crowns);
        }
    }
    if (auto* dragon = Dragon()) dragon->CheckSkillsWhenGettingTreasureChests();
    DisableChest();
}

void KV_ChestDisplay::PayCrowns(int32_t crowns) {
    // Only the particles need a dragon; the totals of the run and the save grow without one.
    if (auto* dragon = Dragon(); dragon && dragon->lootParticlesSystem)
        dragon->lootParticlesSystem->PlayCrownParticles(crowns);
    if (auto* mode = KV_GameMode::instance) mode->AddCurrentCrowns(crowns);
    if (auto* persistence = KV_PersistenceManager::instance) persistence->saveData.AddCrowns(crowns);
}

void KV_ChestDisplay::ReportCrownQuests(int32_t crowns) {
    ReportQuest(QuestType::GetCrowns, crowns);
    ReportQuest(QuestType::GetCrownsSingleGame, crowns);
}

void KV_ChestDisplay::SetFoundFlag(int32_t chestId) {
    auto* persistence = KV_PersistenceManager::instance;
    // Without a save there are no flags to count, so no progress is reported either.
    if (!persistence) return;
    KV_SaveData& save = persistence->saveData;
    switch (chestId) {
        case 0:
            save.woodenChestFound = true;
            break;
        case 1:
            save.ironChestFound = true;
            break;
        case 2:
            save.goldenChestFound = true;
            break;
        case 3:
            save.runicChetFound = true;
            break;
        default:
            break;
    }
    // Sent at every break, also for a kind found before or an id outside 0..3; the progress is
    // then the same as before.
    if (auto* services = KV_GameServicesManager::instance)
        services->ReportAchievementProgress(kAchievement, FoundProgress(save.woodenChestFound, save.ironChestFound,
                                                                        save.goldenChestFound, save.runicChetFound));
}
