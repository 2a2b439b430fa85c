// What the dragon's body touches: royals, chests, eggs, power-ups, towers and portals; breaking
// towers; the rift a skill opens; death and what follows it.

#include "collection/KV_EggDisplay.h"
#include "dragon/KV_CameraShake.h"
#include "dragon/KV_DeathParticlesSystem.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "flow/KV_UIRevive.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_LogTags.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_GameServicesManager.h"
#include "world/KV_ChestDisplay.h"
#include "world/KV_LootParticlesSystem.h"
#include "world/KV_Royal.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Tile.h"
#include "world/KV_TileManager.h"
#include "world/KV_World.h"
#include "world/KV_WorldManager.h"
#include "presentation/KV_Cues.h"

namespace {
// Turns what the dragon touches into game results. A collision is sorted by the tag of the thing
// hit and passed on to a bite, a pick-up, a chest, an egg or a tower; a portal arrives as a
// trigger instead. Breaking a tower also collects what stands on its tile and then asks the
// skills, which may break more towers or open a rift. A tower hit that nothing absorbs sets isDead
// and runs Death, and CheckRevives follows after a delay. isDead closes the collision branches,
// while enteringRift stays set for a while after a rift opened by a skill.
constexpr float kReviveDelay = 2.0f;  // game seconds from death to the revive offer
constexpr float kRiftNameDelay = 2.0f;

// Does nothing when there is no persistence manager, so callers need no check of their own.
void Quest(QuestType type, int amount = 1) {
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->UpdateQuestsProgressByType(type, -1, amount);
}
// Plays the royal's whole list of clips, not one picked from it. A null royal is accepted, which
// lets BiteRoyal pass on a missing display.
void PlayDeathClips(const KV_Royal* royal) {
    if (!royal || !KV_AudioManager::instance) return;
    for (const KV_AudioClip* clip : royal->deathAudioClips)
        if (clip) KV_AudioManager::instance->PlayAudioClip(*clip);
}
/// One crown into the run and the save at once.
void PayCrown(KV_LootParticlesSystem* loot) {
    if (loot) loot->PlayCrownParticles(1);
    // The run total and the saved total are separate counters, so each is raised on its own. Quest
    // steps are left to the caller.
    if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentCrowns(1);
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->saveData.AddCrowns(1);
}
// False for null, and also when a parent object is switched off, so DestroyTower does not collect
// something that is already hidden.
bool Shown(const Component* display) { return display && display->gameObject().activeInHierarchy(); }
}  // namespace

void KV_DragonController::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    // Comes before the object itself is handled, so a skill that answers here may already have
    // broken nearby towers or opened a rift when the bite or pick-up below begins. It filters out
    // a dead dragon and things that are no pick-up by itself.
    CheckSkillsWhenPickingSomethingUp(collision);
    if (other->CompareTag("Royal") && !isDead) BiteRoyal(*other, collision);
    if (other->CompareTag("Chest") && !isDead) {
        Shake();
        if (auto* chest = other->GetComponentInParent<KV_ChestDisplay>()) chest->DestroyChest();
    }
    if (other->CompareTag("Egg") && !isDead) {
        Shake();
        if (auto* egg = other->GetComponentInParent<KV_EggDisplay>()) egg->DestroyEgg();
    }
    if (other->CompareTag("PowerUp") && !isDead) TakePowerUp(*other);
    if (other->CompareTag("Tower") && !isDead) HitTower(collision);
}

// A trigger reports the overlap without a physical push, so the dragon flies through a portal
// rather than bumping into it.
void KV_DragonController::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag("Portal")) TakePortal(other.gameObject());
}

// Clips, particles and position are taken from the display before DisableRoyal. The crown and the
// quest steps are paid even if no display is found, and the skills are asked last, once the totals
// are up to date.
void KV_DragonController::BiteRoyal(GameObject& royalObject, const Collision2D& collision) {
    KV_RoyalDisplay* display = royalObject.GetComponentInParent<KV_RoyalDisplay>();
    Shake();
    PlayDeathClips(display ? display->royal : nullptr);
    // The draw is 0 to 99 and 50 to 99 pass, so the bite sound accompanies half of the direct
    // bites.
    if (Random::Range(0, 100) >= 50) PlaySound(Sound::DragonBite);
    PlayHaptic(Haptic::MediumImpact);
    if (display && display->royal) EmitEffect(display->royal->deathParticles, display->transform().position());
    if (display) display->DisableRoyal();
    PayCrown(lootParticlesSystem.Get());
    Quest(QuestType::GetCrowns);
    Quest(QuestType::GetCrownsSingleGame);
    if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentRoyals(1);
    Quest(QuestType::GetRoyals);
    Quest(QuestType::GetRoyalsSingleGame);
    // A skill has one activation condition, so at most one of these two checks answers for the
    // current skill.
    CheckSkillsWhenGettingCrown();
    CheckSkillsWhenEatingRoyal(collision);
}

void KV_DragonController::TakePowerUp(GameObject& slot) {
    Shake();
    KV_PowerUpDisplay* display = slot.GetComponentInParent<KV_PowerUpDisplay>();
    const KV_PowerUp* powerUp = display ? display->powerUp : nullptr;
    // Without a display or a power-up the contact ends here, with nothing but the shake.
    if (!powerUp) return;
    if (powerUp->powerUpPickUpSound && KV_AudioManager::instance)
        KV_AudioManager::instance->PlayAudioClip(*powerUp->powerUpPickUpSound);
    EmitEffect(powerUp->powerUpPickupParticles, slot.transform.position());
    display->DisablePowerUp();
    if (powerUpManager) powerUpManager->SetPowerUp(*powerUp, 0.0f);
    Quest(QuestType::GetPowerups);
    Quest(QuestType::GetPowerupsSingleGame);
}

// The first rule that matches decides: ghost, then the smashing power-ups or an unstoppable dash,
// then the dragon heart, then the Unbreakable chance, then death. The order protects the heart:
// hitting a tower under a giant mushroom breaks the tower and leaves the heart unspent.
void KV_DragonController::HitTower(const Collision2D& collision) {
    // -1 stands for no active power-up, and a missing manager is treated the same way.
    const int active = powerUpManager ? powerUpManager->GetCurrentPowerUp() : -1;
    if (active == KV_PowerUp::GhostDragon) {
        // The ghost passes through: the tower stays visible but can no longer be touched.
        if (collision.collider) collision.collider->SetEnabled(false);
        return;
    }
    Shake();
    const Vector2 at = collision.GetContact(0);
    if (active == KV_PowerUp::GiantMushroom || active == KV_PowerUp::ThunderCloud ||
        (SkillId() == SkillId::BatteringDash && isUnstoppable)) {
        DestroyTower(*collision.gameObject, at, false);
        return;
    }
    if (powerUpManager && powerUpManager->hasDragonHeart) {
        // HeartNova takes the heart away and breaks the towers in reach, 7.5 units at rift level 0
        // and 15 at level 1. The dragon survives this hit whatever the sweep finds.
        HeartNova();
        return;
    }
    // Last chance before death. The primary value is cut to a whole number for the test, so 12.9
    // counts as 12.
    const KV_Skill* skill = dragon->skill;
    if (skill && skill->activateCondition == ActivateCondition::WhenDying && skill->id == SkillId::Unbreakable &&
        Random::Chance(int(SkillPrimaryValue()))) {
        DestroyTower(*collision.gameObject, at, false);
        ShowSkillName();
        return;
    }
    // Death does not raise this flag itself, and the contact and input checks rely on it, so it
    // has to be set first.
    isDead = true;
    Death();
}

void KV_DragonController::TakePortal(GameObject& portal) {
    PlaySound(Sound::DimensionalRift);
    Log(LogTag::PortalTaken, " ");
    // The theme is read before RepositionTiles, so moving the tiles cannot change where this
    // portal leads. A portal without a tile passes a null theme on to GenerateTheme.
    const KV_Tile* tile = portal.GetComponentInParent<KV_Tile>();
    const KV_Theme* theme = tile ? tile->portalTheme : nullptr;
    if (auto* tiles = FindOnce(tileManager_)) tiles->RepositionTiles();
    if (auto* worlds = FindOnce(worldManager_)) worlds->GenerateTheme(theme, true);
    if (KV_GameMode* mode = KV_GameMode::instance) {
        mode->AddCurrentScore(1);
        // Raises both speed and reach. At difficulty 3 a tap dragon without Crescendo flaps at 1.3
        // times its base speed, and the area effects reach 4 times their base radius.
        mode->difficulty += 1;
    }
    Quest(QuestType::EnterRifts);
    if (UIManager && UIManager->UIGameplay) UIManager->UIGameplay->ShowSpeedUp();
}

// Serves both a direct hit and the sweep in DestroyTowersAround. The tower is counted for the run
// and the quests even when it belongs to no tile; the tile decides what else is collected and
// which half disappears.
void KV_DragonController::DestroyTower(GameObject& tower, Vector2 position, bool causedByDragonHeart) {
    Shake();
    KV_Tile* tile = tower.GetComponentInParent<KV_Tile>();
    // The object hit is a child of the tower half, so its parent is what gets compared with
    // topTower and bottomTower below.
    const Transform* part = tower.transform.parent();
    PlaySound(Sound::TowerDemolition);
    if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentDestroyedTowers(1);
    Quest(QuestType::DestroyTowers);
    Quest(QuestType::DestroyTowersSingleGame);
    if (tile) {
        // Royal, chest and egg go with whichever half breaks. Those no longer active are skipped,
        // so breaking the other half later does not collect a hidden one again.
        if (KV_RoyalDisplay* royal = tile->royalDisplay.Get(); Shown(royal)) EatRoyalOfTower(*royal);
        if (KV_ChestDisplay* chest = tile->chestDisplay.Get();
            chest && chest->chestCollider && chest->chestCollider->gameObject().activeInHierarchy())
            chest->DestroyChest();
        if (KV_EggDisplay* egg = tile->eggDisplay.Get(); Shown(egg)) egg->DestroyEgg();
        const KV_World* world = KV_GameMode::instance ? KV_GameMode::instance->currentWorld : nullptr;
        // Called for both halves but acts only on the one whose transform is the parent found
        // above, so the other half stays standing.
        const auto breakPart = [&](const Ref<GameObject>& partObject, const Ref<GameObject>& sprite,
                                   const Ref<GameObject>& outline) {
            if (!part || !partObject || &partObject->transform != part) return;
            if (world) EmitEffect(world->towerDestructionParticles, Vector3(position, 0.0f));
            if (sprite) sprite->SetActive(false);
            // The callers pass the half's collider object here, so switching it off also ends
            // further contacts with that half.
            if (outline) outline->SetActive(false);
        };
        breakPart(tile->topTower, tile->topTowerSprite, tile->topTowerColliderObject);
        breakPart(tile->bottomTower, tile->bottomTowerSprite, tile->bottomTowerColliderObject);
    }
    // Has to be last: NovaRift may answer with a nova that comes back into DestroyTower for other
    // towers, and by then the matching half is already switched off.
    CheckSkillsWhenDestroyingTowers(causedByDragonHeart);
}

// Pays the same as BiteRoyal, but there is no collision with the royal to pass on, so only the
// crown skills are asked and not those for eating a royal.
void KV_DragonController::EatRoyalOfTower(KV_RoyalDisplay& display) {
    PlayDeathClips(display.royal);
    PlaySound(Sound::DragonBite);  // always, unlike a direct bite
    PlayHaptic(Haptic::MediumImpact);
    if (display.royal) EmitEffect(display.royal->deathParticles, display.transform().position());
    display.DisableRoyal();
    if (lootParticlesSystem) lootParticlesSystem->PlayCrownParticles(1);
    if (KV_GameMode* mode = KV_GameMode::instance) {
        mode->AddCurrentRoyals(1);
        mode->AddCurrentCrowns(1);
    }
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->saveData.AddCrowns(1);
    Quest(QuestType::GetRoyals);
    Quest(QuestType::GetRoyalsSingleGame);
    Quest(QuestType::GetCrowns);
    Quest(QuestType::GetCrownsSingleGame);
    CheckSkillsWhenGettingCrown();
}

// The rift a skill opens. It scores a point and a quest step like a portal but leaves difficulty
// alone, so the course gets no faster, and it draws a random world and theme instead of following
// a portal's theme. With no tiles nothing happens and enteringRift is not touched.
void KV_DragonController::EnterDimensionalRiftWithoutPenalty() {
    KV_TileManager* tiles = FindOnce(tileManager_);
    if (!tiles || tiles->tiles.empty()) return;
    enteringRift = true;
    tiles->RepositionTiles();
    if (auto* worlds = FindOnce(worldManager_)) {
        worlds->RandomWorld();
        worlds->GenerateTheme(worlds->RandomTheme(), true);
    }
    if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentScore(1);
    Quest(QuestType::EnterRifts);
    StartCoroutine(ResetEnteringRift());
}

// While the flag is up PhantomFlap cannot start a ghost. The wait also delays the skill name until
// 2 s after the rift.
Routine KV_DragonController::ResetEnteringRift() {
    co_await WaitForSeconds(kRiftNameDelay);
    ShowSkillName();
    enteringRift = false;
}

// Expects isDead to be set already. The slow-motion reset has to come before the Invoke at the
// end, because that delay counts game seconds.
void KV_DragonController::Death() {
    KV_GameMode* mode = KV_GameMode::instance;
    if (powerUpManager) powerUpManager->DisableCurrentPowerUp();
    const KV_World* world = mode ? mode->currentWorld : nullptr;
    if (world && KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeClip(world->audioClip);
    if (mode && mode->currentTimeScale < 1.0f) {
        // Slow motion was on: real time again, so what follows comes after 2 real seconds.
        if (powerUpManager) powerUpManager->KillTimeTweens();
        // Set after the time tweens are killed, since one still running could overwrite it.
        mode->currentTimeScale = 1.0f;
        mode->Unpause();
    }
    Log(LogTag::PlayerDeath, "The dragon passed away happy and peacefully...");
    // With zero speed MoveByVelocity no longer carries the dead dragon along.
    velocity = Vector3(0.0f);
    if (cameraShake) cameraShake->CameraOrthoShake(1.0f, 1.0f);
    if (UIManager && UIManager->UIGameplay) UIManager->UIGameplay->ShowBloodBackground();
    PlaySound(Sound::DragonDeath);
    PlayHaptic(Haptic::Death);
    // Finishes the tweens on the transform, such as the MoveY that GoToTap starts, so they do not
    // go on moving the dragon after death.
    TweenManager::Get().Complete(transform());
    // Only the sprite, the tail and the collider are switched off. The controller itself has to
    // stay alive to run the delayed CheckRevives.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (tailTrail) tailTrail->SetEnabled(false);
    if (dragonCollider2D) dragonCollider2D->SetEnabled(false);
    if (deathParticlesSystem) deathParticlesSystem->PlayDeathParticles();
    if (KV_GameServicesManager::instance && mode) KV_GameServicesManager::instance->ReportHighscore(mode->currentScore);
    Invoke("CheckRevives", kReviveDelay, [this] { CheckRevives(); });
}

// Goes straight to the end of the run when the revive is used up. Without a game mode the revive
// is still offered, provided its screen exists.
void KV_DragonController::CheckRevives() {
    const KV_GameMode* mode = KV_GameMode::instance;
    if (mode && !mode->adReviveAvailable) {
        if (KV_GameManager::instance) KV_GameManager::instance->Postgame();
        return;
    }
    if (powerUpManager) powerUpManager->StopPowerUp();
    if (UIManager && UIManager->UIRevive) {
        UIManager->ShowUIRevive();
    } else if (KV_GameManager::instance) {
        KV_GameManager::instance->Postgame();  // no revive screen in this scene: the run ends
    }
}

void KV_DragonController::Shake() {
    if (cameraShake) cameraShake->MediumCameraShake();
}
