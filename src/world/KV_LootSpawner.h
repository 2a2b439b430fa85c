#pragma once
// A scene decoration that pops one crown per crown earned in the run: each crown appears somewhere
// in the spawn zone, waits, then bursts with a sparkle and a sound. Its (at most ten) children are
// the crowns, reused in order when more crowns were earned.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class BoxCollider2D;
class GameObject;
class Transform;

class KV_LootSpawner : public Component {
public:
    static constexpr int kCrowns = 10;
    static constexpr float kExplosionDelay = 3.5f;

    /// Makes one explosion object under `parent` (it plays its particles on creation); unset, each
    /// pop plays the pooled "PS_CrownPop".
    std::function<GameObject&(Transform& parent)> lootExplosion;
    Ref<BoxCollider2D> spawnZone;
    Vector2 zoneSize{0.0f};
    Vector2 zoneCenter{0.0f};
    std::array<Ref<GameObject>, kCrowns> crownPrefab{};

    void Awake() override;
    void Start() override;

    /// A spawner with ten crown pictures and a zone of `size` world units, under `parent`.
    static KV_LootSpawner& Create(Transform* parent, const Vector3& position, const Vector2& size);

private:
    Routine Spawn(int32_t count);
    Routine Explode(Ref<GameObject> crown);
};
