#include "world/KV_LootParticlesSystem.h"

#include <cmath>

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"

namespace {

constexpr int kCrownOrder = 60;

ParticleSystem& MakeEmitter(GameObject& owner, const char* name, const char* sprite) {
    GameObject& go = GameObject::Create(name, &owner.transform);
    auto& ps = go.AddComponent<ParticleSystem>(64);
    ps.looping = false;
    ps.rateOverTime = 0.0f;
    ps.shape = ParticleShape::Cone;
    ps.shapeRadius = 0.1f;
    ps.coneAngle = 35.0f;
    ps.startSpeed = {3.5f, 5.0f};
    ps.startLifetime = {0.9f, 1.1f};
    ps.startSize = {0.3f, 0.4f};
    ps.angularVelocity = {-180.0f, 180.0f};
    ps.gravityModifier = 0.45f;
    ps.colorOverLifetime = true;
    ps.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps.look = ParticleLook::Sprite;
    ps.spriteSource = [sprite](SDL_Renderer* r) { return Sprites::Get(r, sprite, 64, 64); };
    ps.SetSortingOrder(kCrownOrder);
    ps.bursts.reserve(64);  // payments refill the bursts in place
    return ps;
}

}  // namespace

void KV_LootParticlesSystem::Awake() {
    if (crownParticles.empty())
        for (int i = 0; i < kCrownEmitters; ++i)
            crownParticles.emplace_back(&MakeEmitter(gameObject(), "CrownParticles", "misc/crown.svg"));
    if (!eggParticles) {
        ParticleSystem& egg = MakeEmitter(gameObject(), "EggParticles", "misc/star.svg");
        egg.bursts = {{0.0f, 24}};
        egg.duration = 0.5f;
        egg.shape = ParticleShape::Circle;
        egg.shapeRadius = 0.3f;
        egg.startSpeed = {1.0f, 2.5f};
        egg.gravityModifier = 0.0f;
        eggParticles = &egg;
    }
}

void KV_LootParticlesSystem::SetupLootParticles(KV_DragonController& dragon) {
    dragonController = &dragon;
    Camera* camera = Camera::main();
    auto hang = [camera](ParticleSystem* emitter) {
        if (!emitter) return;
        if (camera) emitter->transform().SetParent(&camera->transform(), false);
        emitter->transform().localScale = Vector3(1.0f);
        emitter->gameObject().SetActive(false);
    };
    for (Ref<ParticleSystem>& emitter : crownParticles) hang(emitter.Get());
    hang(eggParticles.Get());
}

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
    free->duration = std::max(0.1f, float(numberOfCrowns) * kBurstInterval + 0.05f);
    Restart(*free);
}

void KV_LootParticlesSystem::PlayEggParticles() {
    if (eggParticles) Restart(*eggParticles);
}

void KV_LootParticlesSystem::Restart(ParticleSystem& emitter) {
    if (dragonController) emitter.transform().SetPosition(dragonController->transform().position());
    emitter.gameObject().SetActive(true);
    emitter.Stop(ParticleStop::StopEmittingAndClear);
    emitter.Clear();
    emitter.Play();
}
