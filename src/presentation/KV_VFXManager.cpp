/*
 * Awake builds one pool object per effect record with its emitters switched off, and SetUpPools
 * gathers those children into the list that the other methods walk. A request finds its pool by
 * name, takes an emitter, places and restarts it, and schedules its switch-off, which Update
 * carries out through the pools. The poolsReady_ flag ties this together: AddPool clears it, and
 * lookups and density changes gather the pools again when it is unset.
 */
#include "presentation/KV_VFXManager.h"

#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/prefs/Preferences.h"
#include "presentation/KV_EffectPreset.h"
#include "presentation/KV_ParticleEffect.h"
#include "presentation/KV_ParticleSystemPool.h"

namespace {
constexpr float kOffMargin = 0.1f;  // seconds past the cycle before a one-shot is switched off
}

// Levels outside the known range fall to the nearest end: below 0 counts as low, above 2 as high.
float KV_VFXManager::DensityOf(int qualityLevel) { return qualityLevel <= 0 ? 0.5f : qualityLevel == 1 ? 0.75f : 1.0f; }

void KV_VFXManager::Awake() {
    // A manager that fails to register builds no pools; Start makes the same distinction by
    // comparing the instance.
    if (!RegisterSingleton()) return;
    density_ = DensityOf(Preferences::Get().GetInt("RenderScale", 1));
    // Children already under the manager take the place of the content's pools, so none are added
    // beside them.
    if (gameObject().transform.childCount() == 0 && KV_Database::IsLoaded())
        for (const KV_ParticleEffect& effect : KV_Database::Get().particleEffects) AddPool(effect);
}

void KV_VFXManager::Start() {
    if (instance == this && !poolsReady_) SetUpPools();
}

void KV_VFXManager::AddPool(const KV_ParticleEffect& effect) {
    GameObject& poolObject = GameObject::Create(effect.name, &gameObject().transform);
    // The pool keeps the record's full count, because the emitters' own counts are scaled by
    // density and can't serve as the base for a later change.
    poolObject.AddComponent<KV_ParticleSystemPool>().fullCount = effect.count;
    const ParticleSystemDef def = KV_EffectPreset::Define(effect);
    const int perBurst = KV_EffectPreset::CountAt(effect.count, density_);
    // A pool size of 0 or less still gives one emitter.
    for (int i = 0; i < std::max(1, effect.poolSize); ++i) {
        GameObject& emitterObject = GameObject::Create(effect.name, &poolObject.transform);
        auto& emitter = emitterObject.AddComponent<ParticleSystem>(def);
        if (!emitter.bursts.empty()) emitter.bursts.front().count = perBurst;
        emitterObject.SetActive(false);  // switched on when played
    }
    poolsReady_ = false;  // the pools are gathered again on the next request or frame
}

// Starts from an empty list, so gathering again after AddPool doesn't list a pool twice. Children
// without a pool component are passed over.
void KV_VFXManager::SetUpPools() {
    particleSystemsPools.clear();
    for (Transform* child : gameObject().transform.children())
        if (auto* pool = child->gameObject().GetComponent<KV_ParticleSystemPool>())
            particleSystemsPools.emplace_back(pool);
    for (Ref<KV_ParticleSystemPool>& pool : particleSystemsPools) pool->CollectEmitters();
    poolsReady_ = true;
}

KV_ParticleSystemPool* KV_VFXManager::FindPool(std::string_view name) {
    if (!poolsReady_) SetUpPools();
    for (const Ref<KV_ParticleSystemPool>& pool : particleSystemsPools)
        if (pool && pool->gameObject().name == name) return pool.Get();
    return nullptr;
}

void KV_VFXManager::EmitFromPosition(std::string_view name, const Vector3& position) {
    Emit(name, position, std::nullopt);
}

void KV_VFXManager::EmitFromPosition(std::string_view name, const Vector3& position, const Color& color) {
    Emit(name, position, color);
}

void KV_VFXManager::Emit(std::string_view name, const Vector3& position, const std::optional<Color>& color) {
    KV_ParticleSystemPool* pool = FindPool(name);
    if (!pool) return;
    ParticleSystem* emitter = pool->Take();
    if (!emitter) return;
    emitter->transform().SetPosition(position);
    if (color) emitter->startColor = ColorRange(*color);
    // The object is switched on before playing, and Stop comes before Play so that an emitter
    // still busy with an earlier effect starts over.
    emitter->gameObject().SetActive(true);
    emitter->Stop();
    emitter->Play();
    DeactivateParticleSystem(*pool, *emitter);
}

void KV_VFXManager::DeactivateParticleSystem(KV_ParticleSystemPool& pool, ParticleSystem& emitter) {
    if (emitter.looping) return;
    // A one-shot with a duration of 1 s is scheduled to go off after 1.1 s.
    pool.ScheduleOff(emitter, emitter.duration + kOffMargin);
}

void KV_VFXManager::Update() {
    for (Ref<KV_ParticleSystemPool>& pool : particleSystemsPools)
        if (pool) pool->SwitchOffFinished();
}

void KV_VFXManager::SetDensity(float density) {
    density_ = density;
    if (!poolsReady_) SetUpPools();
    for (Ref<KV_ParticleSystemPool>& pool : particleSystemsPools) {
        if (!pool) continue;
        const int perBurst = KV_EffectPreset::CountAt(pool->fullCount, density_);
        for (Ref<ParticleSystem>& emitter : pool->pool)
            if (emitter && !emitter->bursts.empty()) emitter->bursts.front().count = perBurst;
    }
}
