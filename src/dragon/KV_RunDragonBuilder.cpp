/*
 * Assembles the objects of a run into a scene: the dragon registry, the camera, the dragon with
 * its body, tail and mouth, then the loot, fire, death and skill effects, and an autopilot when
 * autoplay is set. The controller has to exist before the fire, death and skill rigs, which are
 * handed a reference to it. The fire emitters are defined with a rate of zero and emit nothing
 * until KV_FireBreathManager raises it.
 */
#include "dragon/KV_RunDragonBuilder.h"

#include "dragon/KV_Autopilot.h"
#include "dragon/KV_CameraFollow.h"
#include "dragon/KV_CameraShake.h"
#include "dragon/KV_DeathParticlesSystem.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_DragonManager.h"
#include "dragon/KV_FireBreathManager.h"
#include "dragon/KV_SkillEffectsBuilder.h"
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
#include "presentation/LockCameraY.h"

namespace {
// Drawing orders: towers draw at 0..10, water and mist above 40.
constexpr int kTrailOrder = 19;
// One above the trail, so the dragon covers its own streak; flames and death pieces in turn draw
// over the dragon, and all four stay between the towers and the water.
constexpr int kDragonOrder = 20;
constexpr int kFireOrder = 21;
constexpr int kDeathOrder = 22;

constexpr float kDragonScale = 0.2f;       // the dragon's normal scale
// With kDragonScale this is 0.85 * 0.2 = 0.17 in the world, or 0.34 across, against a picture of
// 2.56 * 0.2 = 0.512, so the edges of the sprite can overlap things without a touch.
constexpr float kBodyRadius = 0.85f;       // in the dragon's local units (a 256-pixel sprite is 2.56)
// A child's offset shrinks with the dragon: 1.15 * 0.2 puts the mouth 0.23 world units ahead of
// the centre.
const Vector3 kMouth{1.15f, 0.15f, 0.0f};  // local, the dragon faces right
const Vector3 kStart{0.0f, 0.5f, 0.0f};

template <int W, int H>
SDL_Texture* Art(SDL_Renderer* renderer, const char* path) {
    return Sprites::Get(renderer, path, W, H);
}

// The fire breath: flames the breath manager emits into a cone ahead of the mouth, and a few
// invisible particles along the same cone that are what the flames touch.
const ParticleSystemDef kFlames{
    .maxParticles = 160,
    .sortingOrder = kFireOrder,
    .startLifetime = {0.35f, 0.55f},
    .startSpeed = {4.5f, 6.0f},
    .startSize = {0.22f, 0.36f},
    .startRotation = {0.0f, 360.0f},
    .angularVelocity = {-180.0f, 180.0f},
    .startColor = ColorRange(Color(1.0f, 0.85f, 0.35f, 1.0f), Color(1.0f, 0.45f, 0.15f, 1.0f)),
    .simulationSpace = ParticleSpace::World,
    .rateOverTime = 0.0f,
    .shape = ParticleShape::Cone,
    .shapeRadius = 0.04f,
    .coneAngle = 14.0f,
    .colorOverLifetime = true,
    .endColor = Color(0.8f, 0.15f, 0.05f, 0.0f),
    .endSizeMultiplier = 2.2f,
    .look = ParticleLook::Sprite,
    .spriteSource = [](SDL_Renderer* r) { return Art<64, 64>(r, "misc/fire.svg"); },
};
// At kColliderRate, 2 per second, and a life of 0.5 seconds, about one touching particle is out at
// a time. It flies 5.5 * 0.5 = 2.75 units, inside the flames' own reach of 4.5 * 0.35 = 1.575 to
// 6.0 * 0.55 = 3.3. Changing speed or lifetime in one definition calls for the same in the other,
// or the fire will touch where it is not seen.
const ParticleSystemDef kFlameTouch{
    .maxParticles = 16,
    .sortingOrder = kFireOrder,
    .startLifetime = 0.5f,
    .startSpeed = 5.5f,
    .startSize = 0.3f,
    .startColor = Color(1.0f, 1.0f, 1.0f, 0.0f),  // felt, not seen
    .simulationSpace = ParticleSpace::World,
    .rateOverTime = 0.0f,
    .shape = ParticleShape::Cone,
    .shapeRadius = 0.04f,
    .coneAngle = 10.0f,
    .collision = true,
    .collisionTags = {"Royal", "Chest", "Egg", "PowerUp", "Tower"},
};

// The death burst: a white puff, then bones (plain and in the dragon's colours) and wings thrown
// up to fall.
const ParticleSystemDef kDeathPuff{
    .maxParticles = 24,
    .sortingOrder = kDeathOrder,
    .duration = 1.0f,
    .looping = false,
    .startLifetime = {0.35f, 0.6f},
    .startSpeed = {2.0f, 4.0f},
    .startSize = {0.25f, 0.5f},
    .startColor = Color(1.0f, 0.97f, 0.9f, 0.95f),
    .simulationSpace = ParticleSpace::World,
    .rateOverTime = 0.0f,
    .bursts = {{0.0f, 18}},
    .shapeRadius = 0.1f,
    .colorOverLifetime = true,
    .endSizeMultiplier = 0.2f,
};

// `count` is both the burst size and the particle cap, so the whole burst fits, and with a zero
// rate and no looping nothing follows it. Each call returns its own definition, which lets
// BuildDeathBurst adjust the wings without altering the bones.
ParticleSystemDef DeathPieces(int count, ParticleSystemDef::SpriteSource picture) {
    return {
        .maxParticles = count,
        .sortingOrder = kDeathOrder,
        .duration = 2.0f,
        .looping = false,
        .startLifetime = {1.6f, 2.2f},
        .startSpeed = {3.0f, 6.0f},
        .startSize = {0.3f, 0.45f},
        .startRotation = {0.0f, 360.0f},
        .angularVelocity = {-360.0f, 360.0f},
        .gravityModifier = 0.6f,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .bursts = {{0.0f, count}},
        .shapeRadius = 0.15f,
        .colorOverLifetime = true,
        .endColor = Color(1.0f, 1.0f, 1.0f, 0.0f),
        .look = ParticleLook::Sprite,
        .spriteSource = std::move(picture),
    };
}

SDL_Texture* Bone(SDL_Renderer* r) { return Art<64, 32>(r, "misc/bone.svg"); }
SDL_Texture* Wing(SDL_Renderer* r) { return Art<64, 64>(r, "misc/wing.svg"); }

void BuildCamera(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    // Uses the same offset as followOffset below. The dragon starts at x = 0, so the camera begins
    // where that offset places it, with no sideways distance to catch up.
    go.transform.localPosition = {KV_CameraFollow::kIntroOffset, 0.0f, -10.0f};
    // The rig follows the dragon sideways; the height it holds is the follow's to move. The lock
    // comes before the camera so the camera reads this frame's height.
    go.AddComponent<LockCameraY>();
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
    manager.fireBreathParticles = &flamesObject.AddComponent<ParticleSystem>(kFlames);

    // A child of the flames with no rotation of its own, so it inherits their turn and both cones
    // point the same way. The manager moves only the parent object, which carries both emitters
    // along.
    GameObject& touchObject = scene.CreateGameObject("FlameColliders", &flamesObject.transform);
    manager.fireBreathParticlesColliders = &touchObject.AddComponent<ParticleSystem>(kFlameTouch);
}

void BuildDeathBurst(Scene& scene, KV_DragonController& dragon) {
    GameObject& go = scene.CreateGameObject("DeathParticles");
    auto& death = go.AddComponent<KV_DeathParticlesSystem>();
    death.dragonController = &dragon;

    death.deathParticles = &go.AddComponent<ParticleSystem>(kDeathPuff);
    auto pieces = [&](const char* name, const ParticleSystemDef& def) -> ParticleSystem& {
        return scene.CreateGameObject(name, &go.transform).AddComponent<ParticleSystem>(def);
    };
    pieces("Bones", DeathPieces(5, Bone));
    death.coloredBonesParticles = &pieces("ColoredBones", DeathPieces(8, Bone));
    ParticleSystemDef wings = DeathPieces(2, Wing);
    wings.startSize = {0.55f, 0.7f};  // larger, and they glide
    wings.gravityModifier = 0.3f;
    death.wingsParticles = &pieces("Wings", wings);
    // Linked both ways: the burst knows its dragon, and the controller can reach the burst.
    dragon.deathParticlesSystem = &death;
}
}  // namespace

void BuildRunDragon(Scene& scene) {
    GameObject& registry = scene.CreateGameObject("DragonManager");
    auto& dragons = registry.AddComponent<KV_DragonManager>();
    // Filled only when empty, so no record is listed twice. The list stores addresses of the
    // database's own records, which must therefore stay in place for as long as the registry is
    // used.
    if (dragons.dragons.empty())
        for (const KV_Dragon& d : KV_Database::Get().dragons) dragons.dragons.push_back(&d);

    BuildCamera(scene);

    GameObject& dragonObject = scene.CreateGameObject("Dragon");
    dragonObject.transform.localPosition = kStart;
    dragonObject.transform.localScale = Vector3(kDragonScale);
    auto& picture = dragonObject.AddComponent<SpriteRenderer>();
    picture.SetSortingOrder(kDragonOrder);
    auto& body = dragonObject.AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
    // Gravity, spin and contact response would each move a dynamic body on their own, so all three
    // are turned off.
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

    // Added once the body, collider and mouth are in place, and before the effect rigs that take a
    // reference to it.
    auto& controller = dragonObject.AddComponent<KV_DragonController>();
    controller.mouth = &mouth;

    controller.lootParticlesSystem = &scene.CreateGameObject("LootParticles").AddComponent<KV_LootParticlesSystem>();
    BuildFireBreath(scene, controller);
    BuildDeathBurst(scene, controller);
    BuildSkillEffects(scene, controller);

    if (KV_Autopilot::autoplay)
        scene.CreateGameObject("Autopilot").AddComponent<KV_Autopilot>().dragonController = &controller;
}
