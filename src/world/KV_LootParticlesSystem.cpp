/*
 * Builds particle emitters for crowns and egg stars, then replays them at the dragon's position.
 * Awake creates whatever emitters are not already assigned, and SetupLootParticles stores the
 * dragon and parks them inactive under the camera. Each play request ends in Restart, which moves,
 * activates and replays one emitter. Crown requests first rewrite that emitter's burst list, while
 * the egg emitter keeps its fixed burst.
 */
#include "world/KV_LootParticlesSystem.h"

#include <cmath>

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"

namespace {

constexpr int kCrownOrder = 60;

/// Pictures thrown up from the dragon and falling away: a crown for each crown paid.
ParticleSystemDef Fountain(const char* sprite) {
    // The zero rate leaves emission entirely to the bursts. The picture callback keeps the sprite
    // pointer, so the text must outlive the emitter, as string literals do.
    return {
        .maxParticles = 64,
        .sortingOrder = kCrownOrder,
        .looping = false,
        .startLifetime = {0.9f, 1.1f},
        .startSpeed = {3.5f, 5.0f},
        .startSize = {0.3f, 0.4f},
        .angularVelocity = {-180.0f, 180.0f},
        .gravityModifier = 0.45f,
        .rateOverTime = 0.0f,
        .shape = ParticleShape::Cone,
        .shapeRadius = 0.1f,
        .coneAngle = 35.0f,
        .colorOverLifetime = true,
        .endColor = Color(1.0f, 1.0f, 1.0f, 0.0f),
        .look = ParticleLook::Sprite,
        .spriteSource = [sprite](SDL_Renderer* r) { return Sprites::Get(r, sprite, 64, 64); },
    };
}

/// The stars of a caught egg: one burst all round the dragon, floating.
ParticleSystemDef EggStars() {
    ParticleSystemDef def = Fountain("misc/star.svg");
    def.duration = 0.5f;
    def.startSpeed = {1.0f, 2.5f};
    def.gravityModifier = 0.0f;
    def.bursts = {{0.0f, 24}};
    def.shape = ParticleShape::Circle;
    def.shapeRadius = 0.3f;
    return def;
}

ParticleSystem& MakeEmitter(GameObject& owner, const char* name, const ParticleSystemDef& def) {
    auto& ps = GameObject::Create(name, &owner.transform).AddComponent<ParticleSystem>(def);
    ps.bursts.reserve(64);  // payments refill the bursts in place
    return ps;
}

}  // namespace

void KV_LootParticlesSystem::Awake() {
    if (crownParticles.empty())
        for (int i = 0; i < kCrownEmitters; ++i)
            crownParticles.emplace_back(&MakeEmitter(gameObject(), "CrownParticles", Fountain("misc/crown.svg")));
    if (!eggParticles) eggParticles = &MakeEmitter(gameObject(), "EggParticles", EggStars());
}

void KV_LootParticlesSystem::SetupLootParticles(KV_DragonController& dragon) {
    dragonController = &dragon;
    Camera* camera = Camera::main();
    // With no main camera the emitters keep their present parent, but are still scaled and
    // switched off.
    auto hang = [camera](ParticleSystem* emitter) {
        if (!emitter) return;
        if (camera) emitter->transform().SetParent(&camera->transform(), false);
        emitter->transform().localScale = Vector3(1.0f);
        emitter->gameObject().SetActive(false);
    };
    for (Ref<ParticleSystem>& emitter : crownParticles) hang(emitter.Get());
    hang(eggParticles.Get());
}

// An inactive emitter counts as free whatever its play state. Zero or a negative count leaves the
// burst list empty and still restarts the emitter, showing nothing.
void KV_LootParticlesSystem::PlayCrownParticles(int32_t numberOfCrowns) {
    ParticleSystem* free = nullptr;
    for (Ref<ParticleSystem>& emitter : crownParticles)
        if (emitter && !(emitter->gameObject().activeInHierarchy() && emitter->isPlaying())) {
            free = emitter.Get();
            break;
        }
    if (!free) return;
    free->bursts.clear();
    for (int32_t i = 0; i < numberOfCrowns; ++i) free->bursts.push_back({float(i) * kBurstInterval, 1});
    // The extra 0.05 s keeps the last burst inside the emission time. Three crowns burst at 0, 0.1
    // and 0.2 s, giving a duration of 0.35 s.
    free->duration = std::max(0.1f, float(numberOfCrowns) * kBurstInterval + 0.05f);
    Restart(*free);
}

void KV_LootParticlesSystem::PlayEggParticles() {
    if (eggParticles) Restart(*eggParticles);
}

// The emitter is placed and activated before it plays, because SetupLootParticles left it
// inactive. Clearing first removes particles of an earlier play, which matters for the egg emitter
// since it is restarted even while busy.
void KV_LootParticlesSystem::Restart(ParticleSystem& emitter) {
    if (dragonController) emitter.transform().SetPosition(dragonController->transform().position());
    emitter.gameObject().SetActive(true);
    emitter.Stop(ParticleStop::StopEmittingAndClear);
    emitter.Clear();
    emitter.Play();
}
