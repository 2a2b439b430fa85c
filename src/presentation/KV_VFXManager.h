#pragma once
// One-shot particle effects by name at a world position. Every effect record of the content gets
// a pool of ready emitters (children of the manager, one object per effect named after it), made
// when the manager is created; play only moves, restarts and switches them, so no effect object
// is made or destroyed in a run. When every emitter of a pool is busy the first one is restarted.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

class KV_ParticleEffect;
class KV_ParticleSystemPool;
class ParticleSystem;

class KV_VFXManager : public Singleton<KV_VFXManager> {
public:
    /// Filled from the manager's children on its first frame (or the first request before it).
    std::vector<Ref<KV_ParticleSystemPool>> particleSystemsPools;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Plays the effect `name` once at `position`; a name without a pool is ignored.
    void EmitFromPosition(std::string_view name, const Vector3& position);
    /// The same with the emitter's start colour set first.
    void EmitFromPosition(std::string_view name, const Vector3& position, const Color& color);
    /// Schedules a played emitter to switch itself off when done (a looping one stays on).
    void DeactivateParticleSystem(KV_ParticleSystemPool& pool, ParticleSystem& emitter);

    /// Adds the pool of `effect` under the manager (the content's effects are added in Awake).
    void AddPool(const KV_ParticleEffect& effect);
    /// Particles per burst relative to the records' counts (the quality setting's effect density).
    void SetDensity(float density);
    float density() const { return density_; }
    /// The effect density of a quality level (0 low, 1 medium, 2 high).
    static float DensityOf(int qualityLevel);

    /// The pool named `name`, or null.
    KV_ParticleSystemPool* FindPool(std::string_view name);

private:
    void SetUpPools();
    void Emit(std::string_view name, const Vector3& position, const std::optional<Color>& color);

    bool poolsReady_ = false;
    float density_ = 1.0f;
};
