/*
 * Creates the objects behind the run's power-ups and stores pointers to them in one manager.
 * BuildRunPowerUps looks the dragon up in the scene, makes the manager and its materials, and
 * hands both to four helpers that build the auras, the projectiles, the heart and the veil. The
 * dragon and the fire breath are found by searching, so they must be in the scene already. Without
 * a dragon the same objects are still built, with null in their dragon fields.
 */
#include "powerups/KV_RunPowerUpsBuilder.h"

#include <memory>

#include "content/KV_Database.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_FireBreathManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "powerups/KV_CosmicStarsManager.h"
#include "powerups/KV_DemonBladeManager.h"
#include "powerups/KV_DestroyerParticle.h"
#include "powerups/KV_OrbitalHeart.h"
#include "powerups/KV_PowerUpAuras.h"
#include "powerups/KV_PowerUpManager.h"
#include "scenes/UiBuild.h"

namespace {
// Drawing orders: the dragon draws at 20, its trail at 19.
constexpr int kAuraBackOrder = 18;
// Still above the dragon while GhostDragon raises it by 2 to 22.
constexpr int kAuraFrontOrder = 23;
constexpr int kProjectileOrder = 24;
constexpr int kVeilCanvasOrder = 24;  // just under the HUD

const std::vector<std::string> kBreakable{"Royal", "Chest", "Egg", "PowerUp", "Tower"};

// The picture is fetched only when the returned function is called with a renderer. It keeps the
// bare path pointer, so the path must outlive it, as string literals do.
template <int W, int H>
ParticleSystemDef::SpriteSource Art(const char* path) {
    return [path](SDL_Renderer* r) { return Sprites::Get(r, path, W, H); };
}

const ParticleSystemDef& CosmicStars() {
    // Built on the first call and then shared. Nothing is emitted by rate, so the stars come out
    // only when asked for in code.
    static const ParticleSystemDef def{
        .maxParticles = 48,
        .sortingOrder = kProjectileOrder,
        .duration = 8.0f,
        .looping = false,
        .startLifetime = {2.2f, 2.8f},
        .startSpeed = {3.0f, 4.5f},
        .startSize = {0.6f, 0.85f},
        .startRotation = {0.0f, 360.0f},
        .angularVelocity = {-240.0f, 240.0f},
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .shape = ParticleShape::Circle,
        .shapeRadius = 2.0f,
        .endSizeMultiplier = 0.35f,  // they shrink away rather than fade
        .look = ParticleLook::Sprite,
        .spriteSource = Art<64, 64>("misc/cosmic_star.svg"),
        .collision = true,
        .collisionTags = kBreakable,
    };
    return def;
}

const ParticleSystemDef& DemonBlade() {
    // With no radius and no angle the blades leave one point along one line. At speed 9 for 1.8
    // seconds a blade covers 16.2 units and turns 1620 degrees, or 4.5 times.
    static const ParticleSystemDef def{
        .maxParticles = 8,
        .sortingOrder = kProjectileOrder,
        .startLifetime = 1.8f,
        .startSpeed = 9.0f,
        .startSize = 0.9f,
        .angularVelocity = -900.0f,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .shape = ParticleShape::Cone,
        .shapeRadius = 0.0f,
        .coneAngle = 0.0f,
        .look = ParticleLook::Sprite,
        .spriteSource = Art<96, 96>("misc/demon_blade.svg"),
        .collision = true,
        .killOnCollision = false,  // the blade cuts through everything in its way
        .collisionTags = kBreakable,
    };
    return def;
}

// The count caps the live particles and should stay above rate times longest lifetime, or the cap
// holds emission back: the fairy dust needs 26 times 1.2, about 31, of its 40.
ParticleSystemDef Aura(int count, int order, FloatRange lifetime, FloatRange speed, FloatRange size, ColorRange color,
                       float rate, float radius, ParticleSpace space, ParticleSystemDef::SpriteSource art) {
    // The fields are set in order, so art is tested for the look before it is moved into
    // spriteSource. Without art the particles are plain circles.
    return {
        .maxParticles = count,
        .sortingOrder = order,
        .startLifetime = lifetime,
        .startSpeed = speed,
        .startSize = size,
        .startRotation = {0.0f, 360.0f},
        .angularVelocity = {-90.0f, 90.0f},
        .startColor = color,
        .simulationSpace = space,
        .rateOverTime = rate,
        .shapeRadius = radius,
        .colorOverLifetime = true,
        .endColor = Color(1.0f, 1.0f, 1.0f, 0.0f),
        .look = art ? ParticleLook::Sprite : ParticleLook::Circle,
        .spriteSource = std::move(art),
    };
}

ParticleSystem& Emitter(Scene& scene, const char* name, Transform& parent, const ParticleSystemDef& def) {
    GameObject& go = scene.CreateGameObject(name, &parent);
    return go.AddComponent<ParticleSystem>(def);
}

template <typename T>
T* InScene(Scene& scene) {
    // The first match in root order wins, so a second component of the type is ignored; null means
    // there is none.
    for (Transform* root : scene.RootTransforms())
        if (T* found = root->gameObject().GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Every call makes a material of its own, so changing one look leaves the others alone.
std::shared_ptr<Material> Tint(const char* name, Color color, float alpha = 1.0f) {
    auto m = std::make_shared<Material>(name);
    m->SetColor("_Color", color);
    m->SetFloat("_Alpha", alpha);
    return m;
}

void BuildAuras(Scene& scene, KV_PowerUpManager& manager, KV_DragonController* dragon) {
    GameObject& auras = scene.CreateGameObject("PowerUpAuras");
    auras.AddComponent<KV_PowerUpAuras>().dragonController = dragon;
    Transform& at = auras.transform;
    manager.fairyDust = &Emitter(scene, "FairyDust", at,
                                 Aura(40, kAuraFrontOrder, {0.7f, 1.2f}, {0.2f, 0.7f}, {0.14f, 0.3f},
                                      ColorRange(Color(1.0f, 0.78f, 1.0f, 1.0f), Color(1.0f, 0.96f, 0.66f, 1.0f)),
                                      26.0f, 0.25f, ParticleSpace::World, Art<64, 64>("misc/spark.svg")));
    manager.luckyClovers = &Emitter(scene, "LuckyClovers", at,
                                    Aura(16, kAuraFrontOrder, {1.0f, 1.5f}, {0.4f, 0.9f}, {0.22f, 0.34f},
                                         ColorRange(Color(0.55f, 1.0f, 0.55f, 1.0f), Color(0.8f, 1.0f, 0.6f, 1.0f)),
                                         7.0f, 0.45f, ParticleSpace::World, Art<64, 64>("misc/clover.svg")));
    // Taken as a copy because two of the shared settings do not suit rings. Each ring starts at
    // the centre with no speed, does not spin, and grows from 0.5 to 3.5 in its 1.4 seconds while
    // fading out behind the dragon.
    ParticleSystemDef waves = Aura(6, kAuraBackOrder, 1.4f, 0.0f, 0.5f, ColorRange(Color(0.75f, 0.5f, 1.0f, 0.45f)),
                                   2.5f, 0.0f, ParticleSpace::Local, Art<128, 128>("misc/wave_ring.svg"));
    waves.angularVelocity = 0.0f;
    waves.endSizeMultiplier = 7.0f;
    manager.psychicWaves = &Emitter(scene, "PsychicWaves", at, waves);
    manager.electricAura = &Emitter(scene, "ElectricAura", at,
                                    Aura(24, kAuraFrontOrder, {0.15f, 0.3f}, {0.8f, 1.6f}, {0.3f, 0.55f},
                                         ColorRange(Color(1.0f, 1.0f, 0.8f, 1.0f), Color(0.7f, 0.85f, 1.0f, 1.0f)),
                                         40.0f, 0.5f, ParticleSpace::Local, Art<64, 64>("misc/bolt.svg")));
    manager.frozenAura = &Emitter(scene, "FrozenAura", at,
                                  Aura(30, kAuraFrontOrder, {0.8f, 1.3f}, {0.15f, 0.5f}, {0.16f, 0.3f},
                                       ColorRange(Color(0.75f, 0.92f, 1.0f, 1.0f), Color(1.0f)), 14.0f, 0.4f,
                                       ParticleSpace::World, Art<64, 64>("misc/snowflake.svg")));
}

void BuildProjectiles(Scene& scene, KV_PowerUpManager& manager, KV_DragonController* dragon) {
    GameObject& starsObject = scene.CreateGameObject("CosmicStars");
    auto& stars = starsObject.AddComponent<KV_CosmicStarsManager>();
    stars.dragonController = dragon;
    stars.cosmicStarsParticles = &starsObject.AddComponent<ParticleSystem>(CosmicStars());
    // The destroyer sits on the object that owns the particle system, here and for the blade and
    // the breath below.
    starsObject.AddComponent<KV_DestroyerParticle>().dragonController = dragon;
    manager.cosmicStarsManager = &stars;

    GameObject& bladeObject = scene.CreateGameObject("DemonBlade");
    auto& blade = bladeObject.AddComponent<KV_DemonBladeManager>();
    blade.dragonController = dragon;
    // The emitter gets an object of its own so that it can be turned without turning the blade's
    // manager.
    GameObject& bladeEmitter = scene.CreateGameObject("Blade", &bladeObject.transform);
    // Turning by -90 degrees about z takes up, (0, 1), to right, (1, 0).
    bladeEmitter.transform.localRotation = Math::AngleAxis(-90.0f, Vector3(0, 0, 1));  // cone up = forward
    // In the blade's manager the field cosmicStarsParticles holds the blade's own emitter.
    blade.cosmicStarsParticles = &bladeEmitter.AddComponent<ParticleSystem>(DemonBlade());
    bladeEmitter.AddComponent<KV_DestroyerParticle>().dragonController = dragon;
    if (dragon) dragon->demonBladeManager = &blade;

    // The breath's touching flames break what they reach, as the stars do.
    if (auto* breath = InScene<KV_FireBreathManager>(scene); breath && breath->fireBreathParticlesColliders)
        breath->fireBreathParticlesColliders->gameObject().AddComponent<KV_DestroyerParticle>().dragonController =
            dragon;
}

void BuildOrbitalHeart(Scene& scene, KV_PowerUpManager& manager, KV_DragonController* dragon) {
    GameObject& heartObject = scene.CreateGameObject("OrbitalHeart");
    auto& heart = heartObject.AddComponent<KV_OrbitalHeart>();
    heart.dragonController = dragon;
    GameObject& picture = scene.CreateGameObject("Heart", &heartObject.transform);
    auto& sprite = picture.AddComponent<SpriteRenderer>();
    sprite.sprite = "powerups/powerup_1.svg";
    sprite.pixelsPerUnit = 40.0f;  // 128 pixels: 3.2 of the dragon's units, about a third of the dragon
    sprite.SetSortingOrder(kAuraFrontOrder);
    heart.orbit = &picture;
    // The heart starts switched off, and the manager gets the whole object, through which it can
    // be switched on.
    heartObject.SetActive(false);
    manager.orbitalHeart = &heartObject;
}

void BuildSandstorm(Scene& scene, KV_PowerUpManager& manager) {
    GameObject& canvas = UiBuild::Canvas(scene, "PowerUpVeil", kVeilCanvasOrder);
    Image& veil = UiBuild::Fill(canvas.transform, "Sandstorm", Color(0.93f, 0.76f, 0.45f, 0.0f));
    veil.raycastTarget = false;
    // The veil starts hidden and fully clear; FadeSandstorm activates it and moves both alphas,
    // the image's and the material's, so both begin at 0 here.
    veil.gameObject().SetActive(false);
    manager.sandstorm = &veil;
    manager.sandstormMaterial = std::make_shared<Material>("Sandstorm");
    manager.sandstormMaterial->SetFloat("_Alpha", 0.0f);
}
}  // namespace

void BuildRunPowerUps(Scene& scene) {
    KV_DragonController* dragon = InScene<KV_DragonController>(scene);
    GameObject& go = scene.CreateGameObject("PowerUpManager");
    auto& manager = go.AddComponent<KV_PowerUpManager>();
    // The manager keeps pointers into the database's own list and does not own the entries, so
    // that list must not be moved or shortened while the manager lives.
    for (const KV_PowerUp& p : KV_Database::Get().powerUps) manager.powerUps.push_back(&p);
    manager.dragonController = dragon;
    manager.thunderMaterial = Tint("Thunder", Color(1.0f, 1.0f, 0.55f, 1.0f));
    manager.frozenMaterial = Tint("Frozen", Color(0.62f, 0.86f, 1.0f, 1.0f));
    // Of the three looks only this one has an alpha below 1, so the dragon shows at half strength;
    // its trail colours run from alpha 0.45 to 0.
    manager.ghostMaterial = Tint("Ghost", Color(0.8f, 0.9f, 1.0f, 1.0f), 0.5f);
    manager.ghostGradient =
        Gradient::TwoColor(Color(0.85f, 0.92f, 1.0f, 1.0f), Color(0.6f, 0.7f, 1.0f, 1.0f), 0.45f, 0.0f);
    if (dragon) dragon->powerUpManager = &manager;
    BuildAuras(scene, manager, dragon);
    BuildProjectiles(scene, manager, dragon);
    BuildOrbitalHeart(scene, manager, dragon);
    BuildSandstorm(scene, manager);
}
