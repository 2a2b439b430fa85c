/*
 * Keeps the timed power-up's state in activePowerUp, activeTime and totalDuration: SetPowerUp
 * fills them, Update counts up, and DisableCurrentPowerUp undoes the effects and clears them. A
 * passive power-up bypasses all three and sets hasDragonHeart, so it can be held beside a timed
 * one. Start has to run before a power-up begins, since it records the dragon's normal look,
 * drawing orders, trail and speeds. KV_GameMode's currentPowerUp mirrors activePowerUp and must be
 * changed along with it.
 */
#include "powerups/KV_PowerUpManager.h"

#include <cmath>

#include "dragon/ActivateCondition.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_FireBreathManager.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "powerups/KV_CosmicStarsManager.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_GameServicesManager.h"
#include "world/KV_World.h"
#include "presentation/KV_Cues.h"

namespace {
constexpr float kDramaticFadeIn = 1.5f;
constexpr float kDramaticFadeOut = 1.5f;
constexpr float kStarsRefreshShortening = 2.0f;  // a repeated pickup showers for 2 s less
constexpr std::string_view kLogTag = "<b><color=orange>POWER-UP ► </color></b>";

// `shards` is written only when a skill is returned, so callers must test the result or initialise
// the number themselves.
const KV_Skill* CurrentSkill(int* shards) {
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* dragon = mode ? mode->currentDragon : nullptr;
    if (!dragon || !dragon->skill) return nullptr;
    const KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    *shards = persistence ? persistence->saveData.GetDragonShards(dragon->id) : 0;
    return dragon->skill;
}

// The array follows the power-up ids, so id 3 gives fairyDustUsed. Ids 11 and 12 have no flag and
// give null.
bool* UsedFlag(KV_SaveData& save, int id) {
    bool* flags[] = {&save.dragonHeartUsed,  &save.giantMushroomUsed, &save.fairyDustUsed,   &save.dragonSensesUsed,
                     &save.dragonChilliUsed, &save.thunderCloudUsed,  &save.sandsOfTimeUsed, &save.cosmicStarsUsed,
                     &save.luckyCharmUsed,   &save.curvedSpoonUsed};
    return id >= 1 && id <= 10 ? flags[id - 1] : nullptr;
}
}  // namespace

void KV_PowerUpManager::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
    if (!UIGameplay)
        if (const KV_UIManager* ui = FindObjectOfType<KV_UIManager>()) UIGameplay = ui->UIGameplay;
    if (!vCamera) vCamera = Camera::main();
    if (!cosmicStarsManager) cosmicStarsManager = FindObjectOfType<KV_CosmicStarsManager>(true);
    if (!fireBreathManager) fireBreathManager = FindObjectOfType<KV_FireBreathManager>(true);
    if (KV_AudioManager::instance) powerUpTheme = KV_AudioManager::instance->FindAudioClip(Sound::PowerUpTheme);
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon) return;
    trailRenderer = dragon->tailTrail;
    // The controller's own record wins over the game mode's current dragon; with neither, the
    // defaults from the class stay in force.
    if (const KV_Dragon* record = dragon->dragon          ? dragon->dragon
                                  : KV_GameMode::instance ? KV_GameMode::instance->currentDragon
                                                          : nullptr) {
        initialTrailWidth = record->tailShape.Evaluate(0.0f);
        initialTrailTime = record->tailTime;
        initialVerticalPower = record->verticalSpeed;
        initialHorizontalPower = record->horizontalSpeed;
    }
    // The longest trail a power-up makes (three times the dragon's, at twice the power), a point a
    // frame: its room is made now rather than while the trail grows during the run.
    if (TrailRenderer* trail = trailRenderer.Get())
        trail->Reserve(size_t(std::ceil(6.0 * double(initialTrailTime) / Time::kFixedStep)) + 2);
    if (dragon->spriteRenderer) {
        // A restart during a power-up keeps the look the dragon had before it.
        if (!activePowerUp) initialDragonMaterial = dragon->spriteRenderer->material;
        // Start can run more than once, so the normal drawing orders are taken the first time and
        // kept.
        if (!ordersKnown_) {
            initialPictureOrder_ = dragon->spriteRenderer->sortingOrder();
            initialTrailOrder_ = trailRenderer ? trailRenderer->sortingOrder() : initialPictureOrder_ - 1;
            ordersKnown_ = true;
        }
    }
}

void KV_PowerUpManager::Update() {
    // Zero means no countdown, and leaving here also protects the division below.
    if (totalDuration == 0.0f) return;
    // Time is tested before it is advanced, so the power-up ends on the frame after its time runs
    // out. StopPowerUp relies on this test.
    if (activeTime >= totalDuration) {
        DisableCurrentPowerUp();
        const KV_World* world = KV_GameMode::instance ? KV_GameMode::instance->currentWorld : nullptr;
        // The world's music returns here and not in DisableCurrentPowerUp, so replacing one
        // power-up with another keeps the power-up theme playing.
        if (world && KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeClip(world->audioClip);
        return;
    }
    activeTime += Time::deltaTime();
    // The timer gets the fraction left: 3 s into 10 s gives 0.7. The cap stops a long frame from
    // making it negative.
    if (UIGameplay) UIGameplay->UpdateTimer(1.0f - std::min(activeTime / totalDuration, 1.0f));
}

void KV_PowerUpManager::OnDestroy() {
    // The scene went with slow motion on and the game running: nothing else brings real time back.
    if (activePowerUp && activePowerUp->id == KV_PowerUp::SandsOfTime && Time::timeScale() > 0.0f) {
        // The tween must go before the scale is set, or its next step would overwrite the 1. A
        // paused game, at scale 0, is left paused.
        timeScaleTween.Kill();
        Time::SetTimeScale(1.0f);
    }
    // The shared pointer is cleared only if it still names this manager's power-up, so one set by
    // another manager survives.
    if (KV_GameMode::instance && KV_GameMode::instance->currentPowerUp == activePowerUp)
        KV_GameMode::instance->currentPowerUp = nullptr;
}

void KV_PowerUpManager::SetPowerUp(int id, float modifiedDuration) {
    for (const KV_PowerUp* p : powerUps)
        if (p && p->id == id) return SetPowerUp(*p, modifiedDuration);
    Log(kLogTag, "No power-up with id " + std::to_string(id) + " to start", LogLevel::Error);
}

void KV_PowerUpManager::SetPowerUp(const KV_PowerUp& p, float modifiedDuration) {
    // Sound and used flag come before the branches, so they also apply to passive and repeated
    // pickups.
    PlaySound(Sound::PowerUpPickup);
    MarkUsed(p.id);
    // The heart returns early and leaves a running countdown alone. Taking a second one while the
    // first is held sets off the nova; hearts do not add up.
    if (p.isPassive) {
        if (hasDragonHeart && dragonController) dragonController->HeartNova();
        if (orbitalHeart) orbitalHeart->SetActive(true);
        hasDragonHeart = true;
        return;
    }
    const float duration = modifiedDuration != 0.0f ? modifiedDuration : float(p.duration);
    // The same record again restarts the clock instead of adding to it: with 4 s left of 10 it
    // goes back to 10. The start effects are not applied twice.
    if (activePowerUp == &p) {
        activeTime = 0.0f;
        totalDuration = duration;
        ApplyDurationRules();
        RestartRefreshedEffect(p);
        ShowCountdown();
        return;
    }
    // The theme is faded in only from the idle state. Otherwise the old power-up is ended first,
    // so its effects are undone before the new ones are applied.
    if (!activePowerUp) {
        if (KV_AudioManager::instance && powerUpTheme) KV_AudioManager::instance->CrossFadeClip(powerUpTheme);
    } else {
        DisableCurrentPowerUp();
    }
    // These fields must be set before the calls below: ApplyDurationRules adjusts totalDuration,
    // and ShowCountdown reads activePowerUp without a check.
    activePowerUp = &p;
    activeTime = 0.0f;
    totalDuration = duration;
    ApplyDurationRules();
    if (UIGameplay) UIGameplay->EnableDramaticBackground(p.dramaticBackgroundColor, kDramaticFadeIn);
    ApplyStartEffects(p);
    ShowCountdown();
}

void KV_PowerUpManager::ApplyDurationRules() {
    int shards = 0;
    const KV_Skill* skill = CurrentSkill(&shards);
    if (!skill) return;
    // This replaces the duration outright, even one passed in by the caller.
    if (skill->id == SkillId::Timekeeper) totalDuration = skill->GetSkillSecondaryValue(shards);
    if (skill->activateCondition == ActivateCondition::WhenGettingPowerUp && skill->id == SkillId::LingeringMagic) {
        if (UIGameplay) UIGameplay->ShowSkillName();
        // The primary value is a percentage on top: 20 turns 10 s into 12 s.
        totalDuration *= 1.0f + skill->GetSkillPrimaryValue(shards) / 100.0f;
    }
}

void KV_PowerUpManager::RestartRefreshedEffect(const KV_PowerUp& p) {
    if (p.id == KV_PowerUp::DragonChilli) {
        PlaySound(Sound::BreathFire);
        // The length comes from the record's own duration, not from totalDuration: 5 s passes 15.
        if (fireBreathManager) fireBreathManager->PlayFireBreath(float(p.duration) * kFireBreathFactor);
    } else if (p.id == KV_PowerUp::CosmicStars) {
        if (cosmicStarsManager)
            cosmicStarsManager->PlayCosmicStars(kStarsEmission, float(p.duration) - kStarsRefreshShortening,
                                                kStarsRadius);
    } else {
        // Other power-ups need only the new countdown, so they skip the background fade too.
        return;
    }
    if (UIGameplay) UIGameplay->EnableDramaticBackground(p.dramaticBackgroundColor, kDramaticFadeIn);
}

void KV_PowerUpManager::ShowCountdown() {
    // Callers must have set activePowerUp, whose colours are read here.
    if (UIGameplay) {
        UIGameplay->EnableTimer();
        UIGameplay->UpdateTimerColor(activePowerUp->primaryColor, activePowerUp->secondaryColor);
    }
    if (KV_GameMode::instance) KV_GameMode::instance->currentPowerUp = activePowerUp;
}

void KV_PowerUpManager::MarkUsed(int id) {
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    if (!persistence) return;
    KV_SaveData& save = persistence->saveData;
    bool* flag = UsedFlag(save, id);
    if (!flag) return;
    *flag = true;
    int used = 0;
    // Counting the flags afresh means a repeated pickup cannot raise the progress: three different
    // ones used report 30, however often they were taken. Ids 1 to 10 each have a flag, so the
    // dereference needs no check.
    for (int i = 1; i <= 10; ++i) used += *UsedFlag(save, i) ? 1 : 0;
    if (KV_GameServicesManager::instance)
        KV_GameServicesManager::instance->ReportAchievementProgress("Ultimate Power", double(used) / 10.0 * 100.0);
}

void KV_PowerUpManager::DisableCurrentPowerUp() {
    const KV_PowerUp* p = activePowerUp;
    if (!p) return;
    // Running tweens are finished before UndoEffects, which would otherwise compete with them over
    // the same values. The trail takes 2 s to return.
    ResetTweens(2.0f);
    if (UIGameplay) UIGameplay->DisableDramaticBackground(kDramaticFadeOut, 0.0f);
    UndoEffects(*p);
    // Cleared after the undo, so activePowerUp still names the ending power-up while its effects
    // are reversed. The zero total then idles Update.
    activePowerUp = nullptr;
    totalDuration = 0.0f;
    activeTime = 0.0f;
    if (KV_GameMode::instance) KV_GameMode::instance->currentPowerUp = nullptr;
    if (UIGameplay) UIGameplay->DisableTimer();
    PlaySound(Sound::PowerUpExpired);
}

void KV_PowerUpManager::KillTimeTweens() {
    // Killed first so that no later tween step changes the scale again.
    timeScaleTween.Kill();
    Time::SetTimeScale(1.0f);
}

void KV_PowerUpManager::CompleteTimeScaleTween() {
    // A ramp that is not running is left alone, so the time scale stays as it is.
    if (timeScaleTween.IsActive()) timeScaleTween.Complete();
}

void KV_PowerUpManager::RemoveDragonHeart() {
    // A timed power-up and its countdown are unaffected.
    hasDragonHeart = false;
    if (orbitalHeart) orbitalHeart->SetActive(false);
}

// With no dragon found the answer is false.
bool KV_PowerUpManager::DragonDead() const { return dragonController && dragonController->isDead; }
