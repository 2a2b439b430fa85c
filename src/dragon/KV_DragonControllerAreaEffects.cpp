// Effects that reach everything around the dragon: novas, the roar, the charge, the hedgehog, the
// stomp and the toxic cloud, and the skills that call a rainy or a night theme. Every reach grows
// with the rift level, so they keep up with the faster course.

#include "dragon/KV_CameraShake.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_SkillManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "meta/QuestType.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_LootParticlesSystem.h"
#include "world/KV_Royal.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Theme.h"
#include "world/KV_World.h"
#include "world/KV_WorldManager.h"
#include "presentation/KV_Cues.h"

namespace {
// Reach of each effect at rift level 0, in world units.
constexpr float kHeartNovaReach = 7.5f;
constexpr float kNovaReach = 25.0f;
constexpr float kXChargeReach = 2.0f;
constexpr float kRoarReach = 7.5f;
constexpr float kHedgehogReach = 7.5f;
constexpr float kStompReach = 2.0f;
constexpr float kToxicCloudReach = 7.5f;
constexpr float kThemeNameDelay = 2.0f;
constexpr float kHedgehogTint = 0.5f;  // seconds in and out

}  // namespace

float KV_DragonController::AreaRadius(float reach) {
    const int difficulty = KV_GameMode::instance ? KV_GameMode::instance->difficulty : 0;
    return float(difficulty + 1) * reach;
}

int KV_DragonController::DestroyTowersAround(float radius, bool causedByDragonHeart) {
    const Vector3 at = transform().position();
    const Vector2 centre{at.x, at.y};
    PhysicsWorld& physics = PhysicsWorld::Get();
    const int found = physics.OverlapCircle(centre, radius, results);
    // Breaking a tower runs skills that may query again into the same buffer: work on a copy.
    const std::array<Collider2D*, kResultsSize> hits = results;
    std::array<Ref<Collider2D>, kResultsSize> kept;
    for (int i = 0; i < found; ++i) kept[size_t(i)] = hits[size_t(i)];
    ++areaEffectDepth_;
    int destroyed = 0;
    for (int i = 0; i < found; ++i) {
        Collider2D* collider = kept[size_t(i)].Get();
        // A tower broken (or moved away by a rift) earlier in this sweep is no longer there to break.
        if (!collider || !collider->CompareTag("Tower") || !collider->isActiveAndEnabled()) continue;
        DestroyTower(collider->gameObject(), physics.ClosestPoint(*collider, centre), causedByDragonHeart);
        ++destroyed;
    }
    --areaEffectDepth_;
    return destroyed;
}

void KV_DragonController::HeartNova() {
    if (powerUpManager) powerUpManager->RemoveDragonHeart();
    EmitEffect(Effect::HeartNovaExplosion, transform().position());
    PlaySound(Sound::PowerUpHeartNova);
    DestroyTowersAround(AreaRadius(kHeartNovaReach), true);
    if (cameraShake) cameraShake->CameraOrthoShake(1.0f, 1.0f);
}

void KV_DragonController::Nova() {
    EmitEffect(Effect::NovaExplosion, transform().position());
    DestroyTowersAround(AreaRadius(kNovaReach), false);
}

void KV_DragonController::ThunderCloudExplosion() {
    EmitEffect(Effect::ThunderCloudExplosion, transform().position());
    PlaySound(Sound::ThunderCloudExplosion);
    DestroyTowersAround(AreaRadius(kNovaReach), false);
}

void KV_DragonController::XCharge() {
    if (skillManager) skillManager->PlayXChargeParticles();
    PlaySound(Sound::ThunderCloudExplosion);
    DestroyTowersAround(AreaRadius(kXChargeReach), false);
}

void KV_DragonController::Roar() {
    if (skillManager) skillManager->PlayRoarParticles();
    PlaySound(Sound::DragonBite);
    DestroyTowersAround(AreaRadius(kRoarReach), false);
}

void KV_DragonController::Hedgehog() {
    if (skillManager) skillManager->PlayHedgehogParticles();
    PlaySound(Sound::DragonBite);
    if (!PowerUpActive() && UIManager && UIManager->UIGameplay && dragon) {
        UIManager->UIGameplay->EnableDramaticBackground(dragon->skillColor, kHedgehogTint);
        // Out once it is fully in: a fade-out asked for now would replace the fade-in.
        Invoke("HedgehogTintOut", kHedgehogTint, [this] {
            if (UIManager && UIManager->UIGameplay)
                UIManager->UIGameplay->DisableDramaticBackground(kHedgehogTint, 0.0f);
        });
    }
    DestroyTowersAround(AreaRadius(kHedgehogReach), false);
}

void KV_DragonController::MarsupialStomp() { DestroyTowersAround(AreaRadius(kStompReach), false); }

void KV_DragonController::ToxicCloud() {
    if (skillManager) skillManager->PlayToxicCloudParticles();
    PlaySound(Sound::RonokaMageMagic);
    const Vector3 at = transform().position();
    const int found = PhysicsWorld::Get().OverlapCircle({at.x, at.y}, AreaRadius(kToxicCloudReach), results);
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    for (int i = 0; i < found; ++i) {
        Collider2D* collider = results[size_t(i)];
        if (!collider || !collider->CompareTag("Royal")) continue;
        KV_RoyalDisplay* display = collider->gameObject().GetComponentInParent<KV_RoyalDisplay>();
        if (!display) break;
        if (display->royal) EmitEffect(display->royal->deathParticles, display->transform().position());
        display->DisableRoyal();
        GiveSkillCrowns(1);
        if (KV_GameMode::instance) KV_GameMode::instance->AddCurrentRoyals(1);
        if (persistence) {
            persistence->UpdateQuestsProgressByType(QuestType::GetRoyals, -1, 1);
            persistence->UpdateQuestsProgressByType(QuestType::GetRoyalsSingleGame, -1, 1);
        }
    }
}

void KV_DragonController::ChangeToRainTheme() {
    ChangeToThemeWhere([](const KV_Theme& theme) { return theme.hasRain; });
}

void KV_DragonController::ChangeToNightTheme() {
    ChangeToThemeWhere([](const KV_Theme& theme) { return theme.isNight; });
}

void KV_DragonController::ChangeToThemeWhere(bool (*wanted)(const KV_Theme&)) {
    KV_WorldManager* worlds = FindOnce(worldManager_);
    const KV_World* world = worlds ? worlds->currentWorld : nullptr;
    if (!world) return;
    for (const KV_Theme* theme : world->themes) {
        if (!theme || !wanted(*theme)) continue;
        worlds->GenerateTheme(theme, false);
        StartCoroutine(ThemeSkillName());
        return;
    }
    // A world without such a theme keeps its own: the skill stays quiet rather than announce nothing.
}

Routine KV_DragonController::ThemeSkillName() {
    co_await WaitForSeconds(kThemeNameDelay);
    ShowSkillName();
}
