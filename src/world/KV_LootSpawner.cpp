/*
 * Shows one crown per crown of the run and pops each after a delay. Awake collects the child
 * objects as reusable crowns and measures the spawn zone; Start launches Spawn, which places
 * crowns at random intervals and starts a separate Explode routine for each. Create builds the
 * whole object tree inactive, so that Awake finds the children and the zone complete.
 */
#include "world/KV_LootSpawner.h"

#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_VibrationManager.h"
#include "world/KV_WorldArt.h"

void KV_LootSpawner::Awake() {
    Transform& t = transform();
    int stored = 0;
    for (Transform* child : t.children()) {
        if (stored == kCrowns) break;
        // The zone may itself be a child of the spawner, so it is skipped by identity and its
        // position among the children doesn't matter.
        if (spawnZone && child == &spawnZone->transform()) continue;
        child->gameObject().SetActive(false);
        crownPrefab[size_t(stored++)] = &child->gameObject();
    }
    if (BoxCollider2D* zone = spawnZone.Get()) {
        const Vector3 p = zone->transform().position();
        const Vector3 s = zone->transform().localScale;
        // The centre is a world position and the size is the collider's size times the zone's own
        // scale. A centre x of 3 and a width of 4 let crowns appear from x 1 to 5.
        zoneCenter = {p.x, p.y};
        zoneSize = {s.x * zone->size().x, s.y * zone->size().y};
    }
}

void KV_LootSpawner::Start() {
    // Without a game mode the count is 0 and Spawn ends without showing a crown.
    StartCoroutine(Spawn(KV_GameMode::instance ? KV_GameMode::instance->currentCrowns : 0));
}

Routine KV_LootSpawner::Spawn(int32_t count) {
    int index = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The index returns to 0 every ten crowns, so crown 11 (i = 10) uses slot 0 again. An
        // empty slot shows nothing but still takes its turn and its wait.
        if (i % kCrowns == 0) index = 0;
        if (GameObject* crown = crownPrefab[size_t(index)].Get()) {
            crown->SetActive(true);
            crown->transform.SetPosition({zoneCenter.x + Random::Range(-zoneSize.x * 0.5f, zoneSize.x * 0.5f),
                                          zoneCenter.y + Random::Range(-zoneSize.y * 0.5f, zoneSize.y * 0.5f), 0.0f});
            crown->transform.SetRotation(Math::Euler(0.0f, 0.0f, float(Random::Range(0, 360))));
            StartCoroutine(Explode(crown));
        }
        ++index;
        co_await WaitForSeconds(Random::Range(0.1f, 1.0f));
    }
}

Routine KV_LootSpawner::Explode(Ref<GameObject> crown) {
    co_await WaitForSeconds(kExplosionDelay);
    // The crown is checked after the wait because it can be destroyed in the meantime; the routine
    // then ends with no effect or sound.
    if (!crown) co_return;
    if (lootExplosion) {
        GameObject& explosion = lootExplosion(transform());
        explosion.transform.SetPosition(crown->transform.position());
        explosion.transform.SetRotation(Math::Euler(0.0f, 0.0f, float(Random::Range(0, 360))));
        if (auto* ps = explosion.GetComponent<ParticleSystem>()) ps->Play();
        // The made explosion is removed after one second, so its particles have to finish within
        // that time.
        Object::Destroy(&explosion, 1.0f);
    } else if (auto* vfx = KV_VFXManager::instance) {
        // The pooled sparks: no object is made for a pop.
        vfx->EmitFromPosition(Effect::CrownPop, crown->transform.position());
    }
    crown->SetActive(false);
    if (auto* audio = KV_AudioManager::instance) {
        audio->PlayAudioClip(Sound::CrownPop);
        audio->PlayAudioClip(Sound::Pickup);
    }
    if (auto* haptics = KV_VibrationManager::instance) haptics->HapticFeedback(Haptic::SoftImpact);
}

KV_LootSpawner& KV_LootSpawner::Create(Transform* parent, const Vector3& position, const Vector2& size) {
    GameObject& root = GameObject::Create("LootSpawner", parent);
    // Activating the root earlier would run Awake before spawnZone is set, leaving the zone centre
    // and size at zero.
    root.SetActive(false);  // wakes once its crowns and zone are in place
    root.transform.localPosition = position;
    for (int i = 0; i < kCrowns; ++i) {
        GameObject& crown = GameObject::Create("Crown", &root.transform);
        auto& picture = crown.AddComponent<SpriteRenderer>();
        picture.sprite = "misc/crown.svg";
        KV_WorldArt::FitWidth(picture, 0.6f);
        picture.SetSortingOrder(65);
    }
    GameObject& zoneObject = GameObject::Create("SpawnZone", &root.transform);
    auto& spawner = root.AddComponent<KV_LootSpawner>();
    auto& zone = zoneObject.AddComponent<BoxCollider2D>(size);
    zone.SetTrigger(true);
    spawner.spawnZone = &zone;
    root.SetActive(true);
    return spawner;
}
