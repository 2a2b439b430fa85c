#include "dragon/KV_RunDragonBuilder.h"

#include "dragon/KV_Autopilot.h"
#include "dragon/KV_CameraFollow.h"
#include "dragon/KV_CameraShake.h"
#include "dragon/KV_DeathParticlesSystem.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_DragonManager.h"
#include "dragon/KV_FireBreathManager.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TrailRenderer.h"
#include "world/KV_LootParticlesSystem.h"

namespace {
// Drawing orders: towers draw at 0..10, water and mist above 40.
constexpr int kTrailOrder = 19;
constexpr int kDragonOrder = 20;
constexpr int kFireOrder = 21;
constexpr int kDeathOrder = 22;

constexpr float kDragonScale = 0.2f;       // the dragon's normal scale
constexpr float kBodyRadius = 0.85f;       // in the dragon's local units (a 256-pixel sprite is 2.56)
const Vector3 kMouth{1.15f, 0.15f, 0.0f};  // local, the dragon faces right
const Vector3 kStart{0.0f, 0.5f, 0.0f};

template <int W, int H>
SDL_Texture* Art(SDL_Renderer* renderer, const char* path) {
    return Sprites::Get(renderer, path, W, H);
}

ParticleSystem& Effect(GameObject& go, int capacity, int order) {
    auto& ps = go.AddComponent<ParticleSystem>(capacity);
    ps.looping = false;
    ps.simulationSpace = ParticleSpace::World;
    ps.SetSortingOrder(order);
    return ps;
}

void BuildCamera(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.transform.localPosition = {KV_CameraFollow::kIntroOffset, 0.0f, -10.0f};
    auto& camera = go.AddComponent<Camera>();
    camera.orthographicSize = Camera::kDefaultSize;
    camera.followOffset = {KV_CameraFollow::kIntroOffset, 0.0f, 0.0f};
    camera.damping = 0.12f;
    go.AddComponent<KV_CameraShake>();
    go.AddComponent<KV_CameraFollow>();
}

void BuildFireBreath(Scene& scene, KV_DragonController& dragon) {
    GameObject& go = scene.CreateGameObject("FireBreath");
    auto& manager = go.AddComponent<KV_FireBreathManager>();
    manager.dragonController = &dragon;

    GameObject& flamesObject = scene.CreateGameObject("Flames", &go.transform);
    flamesObject.transform.localRotation = Math::AngleAxis(-90.0f, Vector3(0, 0, 1));  // cone up = dragon forward
    ParticleSystem& flames = Effect(flamesObject, 160, kFireOrder);
    flames.looping = true;
    flames.rateOverTime = 0.0f;
    flames.shape = ParticleShape::Cone;
    flames.shapeRadius = 0.04f;
    flames.coneAngle = 14.0f;
    flames.startLifetime = {0.35f, 0.55f};
    flames.startSpeed = {4.5f, 6.0f};
    flames.startSize = {0.22f, 0.36f};
    flames.endSizeMultiplier = 2.2f;
    flames.startRotation = {0.0f, 360.0f};
    flames.angularVelocity = {-180.0f, 180.0f};
    flames.startColor = ColorRange(Color(1.0f, 0.85f, 0.35f, 1.0f), Color(1.0f, 0.45f, 0.15f, 1.0f));
    flames.colorOverLifetime = true;
    flames.endColor = Color(0.8f, 0.15f, 0.05f, 0.0f);
    flames.look = ParticleLook::Sprite;
    flames.spriteSource = [](SDL_Renderer* r) { return Art<64, 64>(r, "misc/fire.svg"); };
    manager.fireBreathParticles = &flames;

    GameObject& touchObject = scene.CreateGameObject("FlameColliders", &flamesObject.transform);
    ParticleSystem& touch = Effect(touchObject, 16, kFireOrder);
    touch.looping = true;
    touch.rateOverTime = 0.0f;
    touch.shape = ParticleShape::Cone;
    touch.shapeRadius = 0.04f;
    touch.coneAngle = 10.0f;
    touch.startLifetime = 0.5f;
    touch.startSpeed = 5.5f;
    touch.startSize = 0.3f;
    touch.startColor = Color(1.0f, 1.0f, 1.0f, 0.0f);  // felt, not seen
    touch.collision = true;
    touch.collisionTags = {"Royal", "Chest", "Egg", "PowerUp", "Tower"};
    manager.fireBreathParticlesColliders = &touch;
}

void BuildDeathBurst(Scene& scene, KV_DragonController& dragon) {
    GameObject& go = scene.CreateGameObject("DeathParticles");
    auto& death = go.AddComponent<KV_DeathParticlesSystem>();
    death.dragonController = &dragon;

    // The root: a white puff.
    ParticleSystem& puff = Effect(go, 24, kDeathOrder);
    puff.duration = 1.0f;
    puff.rateOverTime = 0.0f;
    puff.bursts = {{0.0f, 18}};
    puff.shapeRadius = 0.1f;
    puff.startLifetime = {0.35f, 0.6f};
    puff.startSpeed = {2.0f, 4.0f};
    puff.startSize = {0.25f, 0.5f};
    puff.endSizeMultiplier = 0.2f;
    puff.startColor = Color(1.0f, 0.97f, 0.9f, 0.95f);
    puff.colorOverLifetime = true;
    death.deathParticles = &puff;

    auto pieces = [&](const char* name, int count, auto source) -> ParticleSystem& {
        GameObject& part = scene.CreateGameObject(name, &go.transform);
        ParticleSystem& ps = Effect(part, count, kDeathOrder);
        ps.duration = 2.0f;
        ps.rateOverTime = 0.0f;
        ps.bursts = {{0.0f, count}};
        ps.shapeRadius = 0.15f;
        ps.startLifetime = {1.6f, 2.2f};
        ps.startSpeed = {3.0f, 6.0f};
        ps.startSize = {0.3f, 0.45f};
        ps.startRotation = {0.0f, 360.0f};
        ps.angularVelocity = {-360.0f, 360.0f};
        ps.gravityModifier = 0.6f;
        ps.colorOverLifetime = true;
        ps.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
        ps.look = ParticleLook::Sprite;
        ps.spriteSource = source;
        return ps;
    };
    pieces("Bones", 5, [](SDL_Renderer* r) { return Art<64, 32>(r, "misc/bone.svg"); });
    death.coloredBonesParticles =
        &pieces("ColoredBones", 8, [](SDL_Renderer* r) { return Art<64, 32>(r, "misc/bone.svg"); });
    ParticleSystem& wings = pieces("Wings", 2, [](SDL_Renderer* r) { return Art<64, 64>(r, "misc/wing.svg"); });
    wings.startSize = {0.55f, 0.7f};
    wings.gravityModifier = 0.3f;
    death.wingsParticles = &wings;
    dragon.deathParticlesSystem = &death;
}
}  // namespace

void BuildRunDragon(Scene& scene) {
    GameObject& registry = scene.CreateGameObject("DragonManager");
    auto& dragons = registry.AddComponent<KV_DragonManager>();
    if (dragons.dragons.empty())
        for (const KV_Dragon& d : KV_Database::Get().dragons) dragons.dragons.push_back(&d);

    BuildCamera(scene);

    GameObject& dragonObject = scene.CreateGameObject("Dragon");
    dragonObject.transform.localPosition = kStart;
    dragonObject.transform.localScale = Vector3(kDragonScale);
    auto& picture = dragonObject.AddComponent<SpriteRenderer>();
    picture.SetSortingOrder(kDragonOrder);
    auto& body = dragonObject.AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    body.SetRespondsToContacts(false);  // the controller alone moves the dragon
    dragonObject.AddComponent<CircleCollider2D>(kBodyRadius);

    GameObject& tail = scene.CreateGameObject("Tail", &dragonObject.transform);
    auto& trail = tail.AddComponent<TrailRenderer>();
    trail.widthMultiplier = 1.0f;
    trail.SetSortingOrder(kTrailOrder);
    GameObject& mouth = scene.CreateGameObject("Mouth", &dragonObject.transform);
    mouth.transform.localPosition = kMouth;

    auto& controller = dragonObject.AddComponent<KV_DragonController>();
    controller.mouth = &mouth;

    controller.lootParticlesSystem = &scene.CreateGameObject("LootParticles").AddComponent<KV_LootParticlesSystem>();
    BuildFireBreath(scene, controller);
    BuildDeathBurst(scene, controller);

    if (KV_Autopilot::autoplay)
        scene.CreateGameObject("Autopilot").AddComponent<KV_Autopilot>().dragonController = &controller;
}
