/*
 * Chooses a tile's power-up and drives the picture and the three emitters that present it. Awake
 * builds the emitters when none is assigned. EnablePowerUp then picks a record through
 * GetRandomPowerUp, hands its sprite and colours to the picture and rings, restarts the emitters
 * and starts the floating tween. DisablePowerUp stops that tween and hides the object, but leaves
 * powerUp pointing at the last pick until the next enable.
 */
#include "powerups/KV_PowerUpDisplay.h"

#include <array>
#include <utility>

#include "dragon/ActivateCondition.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUp.h"

namespace {
/// The skills that put their own power-up on a tile when their chance holds: skill id, power-up id.
constexpr std::array<std::pair<int, int>, 12> kForcedPowerUps{
    {{12, 5}, {13, 10}, {33, 12}, {39, 11}, {40, 7}, {41, 1}, {44, 9}, {46, 4}, {51, 6}, {56, 2}, {60, 3}, {65, 8}}};

// The aura: a soft glow behind the picture in the first colour, sparkles around it in the second
// and a few white glints rising over it.
ParticleSystemDef AuraDef(int count, int order, FloatRange lifetime, FloatRange speed, FloatRange size, float rate,
                          float radius, bool sparkle) {
    ParticleSystemDef def{
        .maxParticles = count,
        .sortingOrder = order,
        .startLifetime = lifetime,
        .startSpeed = speed,
        .startSize = size,
        .startRotation = {0.0f, 360.0f},
        .rateOverTime = rate,
        .shapeRadius = radius,
        .colorOverLifetime = true,
        .endColor = Color(1.0f, 1.0f, 1.0f, 0.0f),
    };
    // Only the glints and the outer ring ask for the spark picture; the glow behind the picture
    // keeps the definition's default look.
    if (sparkle) {
        def.look = ParticleLook::Sprite;
        def.spriteSource = [](SDL_Renderer* r) { return Sprites::Get(r, "misc/spark.svg", 64, 64); };
    }
    return def;
}

ParticleSystem& AuraEmitter(Transform& parent, const char* name, const ParticleSystemDef& def) {
    return GameObject::Create(name, &parent).AddComponent<ParticleSystem>(def);
}
}  // namespace

void KV_PowerUpDisplay::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    // Spare room lets the list grow by 16 entries before a pick has to allocate.
    weights_.reserve(powerUps.size() + 16);
    // An aura assigned beforehand is kept as it is, and none of the three emitters is built.
    if (powerUpAuraParticles) return;
    // Orders are relative to the picture: the glow sits one below it, glints and sparkles one
    // above. With a picture at 5 that makes 4 and 6.
    const int order = spriteRenderer ? spriteRenderer->sortingOrder() : 0;
    ParticleSystem& glints = AuraEmitter(
        transform(), "Aura", AuraDef(8, order + 1, {0.8f, 1.2f}, {0.3f, 0.6f}, {0.12f, 0.2f}, 5.0f, 0.4f, true));
    glints.startColor = ColorRange(Color(1.0f, 1.0f, 1.0f, 0.9f));
    powerUpAuraParticles = &glints;
    // Both rings are children of the glints emitter, so they move and hide together with it.
    primaryAuraParticles = &AuraEmitter(glints.transform(), "Primary",
                                        AuraDef(10, order - 1, 1.2f, 0.05f, {1.1f, 1.5f}, 7.0f, 0.1f, false));
    primaryAuraParticles->startColor = ColorRange(Color(1.0f, 1.0f, 1.0f, 0.35f));
    secondaryAuraParticles =
        &AuraEmitter(glints.transform(), "Secondary",
                     AuraDef(16, order + 1, {0.6f, 1.0f}, {0.4f, 0.9f}, {0.1f, 0.18f}, 14.0f, 0.55f, true));
}

void KV_PowerUpDisplay::EnablePowerUp() {
    gameObject().SetActive(true);
    powerUp = GetRandomPowerUp();
    // With nothing to offer, the slot stays active but the picture and aura are left untouched.
    if (!powerUp) return;
    if (SpriteRenderer* picture = spriteRenderer.Get()) {
        picture->sprite = powerUp->sprite.path;
        picture->replacements = powerUp->sprite.replacements;
    }
    // The record's own alpha is replaced by 0.45, which keeps the glow soft whatever colour is
    // set.
    if (primaryAuraParticles)
        primaryAuraParticles->startColor = ColorRange(Color(Vector3(powerUp->primaryColor), 0.45f));
    // The outer ring shows the second colour, so the two colours of the record both appear.
    if (secondaryAuraParticles) secondaryAuraParticles->startColor = ColorRange(powerUp->secondaryColor);
    if (ParticleSystem* aura = powerUpAuraParticles.Get()) {
        // Clearing before playing removes particles still alive in the colours of an earlier
        // power-up.
        aura->Stop(ParticleStop::StopEmittingAndClear);
        aura->Play();
        for (ParticleSystem* ring : {primaryAuraParticles.Get(), secondaryAuraParticles.Get()})
            if (ring && ring != aura) {
                ring->Stop(ParticleStop::StopEmittingAndClear);
                ring->Play();
            }
    }
    LevitateAnimation();
}

void KV_PowerUpDisplay::DisablePowerUp() {
    // The floating tween loops without end, so it has to be killed here or it would go on moving a
    // hidden picture.
    if (spriteRenderer) TweenManager::Get().Kill(spriteRenderer->transform());
    gameObject().SetActive(false);
}

const KV_PowerUp* KV_PowerUpDisplay::GetRandomPowerUp() {
    // A missing game mode, dragon or skill simply leads to the weighted pick.
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_Dragon* dragon = mode ? mode->currentDragon : nullptr;
    const KV_Skill* skill = dragon ? dragon->skill : nullptr;
    if (skill && skill->activateCondition == ActivateCondition::WhenCalculatingPowerUpChances) {
        const KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
        const int shards = persistence ? persistence->saveData.GetDragonShards(dragon->id) : 0;
        const float p = skill->GetSkillPrimaryValue(shards);
        for (auto [skillId, powerUpId] : kForcedPowerUps) {
            if (skill->id != skillId) continue;
            // The primary value acts as a percentage against a whole-number roll: 40 passes a roll
            // of 40 and fails one of 41.
            if (p >= float(Random::Range(0, 100))) {
                // The lookup waits until a skill first succeeds, and the result is kept for later
                // picks.
                if (!UIManager) UIManager = FindObjectOfType<KV_UIManager>();
                if (UIManager && UIManager->UIGameplay) UIManager->UIGameplay->ShowSkillName();
                // A forced power-up that this slot does not list falls through to the weighted
                // pick.
                if (const KV_PowerUp* forced = FirstWithId(powerUpId)) return forced;
            }
            break;
        }
    }
    if (powerUps.empty()) return nullptr;
    weights_.clear();
    // Null entries get weight 0 instead of being skipped, so an index into the weights is also an
    // index into powerUps.
    for (const KV_PowerUp* p : powerUps) weights_.push_back(p ? p->chance : 0);
    const int index = Random::WeightedIndex(weights_);
    // A negative index or a null entry falls back to the first power-up. That one may itself be
    // null, which EnablePowerUp checks.
    return index >= 0 && powerUps[size_t(index)] ? powerUps[size_t(index)] : powerUps.front();
}

void KV_PowerUpDisplay::LevitateAnimation() {
    SpriteRenderer* picture = spriteRenderer.Get();
    if (!picture) return;
    Transform& floating = picture->transform();
    // Enabling a slot twice must not leave two tweens fighting over the same position, so the old
    // one goes first and the picture is centred again.
    TweenManager::Get().Kill(floating);
    floating.localPosition = Vector3(0.0f);
    // One leg runs from -0.2 to 0.2 in 2 s and the yoyo brings it back, so a full cycle takes 4 s.
    TransformTween::LocalMoveY(floating, kLevitation, kLevitationTime)
        .From(-kLevitation)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
}

const KV_PowerUp* KV_PowerUpDisplay::FirstWithId(int id) const {
    for (const KV_PowerUp* p : powerUps)
        if (p && p->id == id) return p;
    return nullptr;
}
