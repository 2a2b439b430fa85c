#include "dragon/KV_SkillEffectsBuilder.h"

#include "dragon/KV_DragonController.h"
#include "dragon/KV_SkillManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprites.h"

namespace {
constexpr int kSkillOrder = 23;  // over the dragon and its fire
constexpr int kCloudOrder = 18;  // under the dragon and its tail

template <int W, int H>
SDL_Texture* SkillArt(SDL_Renderer* renderer, const char* path) {
    return Sprites::Get(renderer, path, W, H);
}

/// One burst that flies out of the dragon and fades.
ParticleSystemDef Burst(int count, float lifetime, FloatRange speed, FloatRange size, ColorRange color, Color end) {
    return {
        .maxParticles = count,
        .sortingOrder = kSkillOrder,
        .duration = lifetime,
        .looping = false,
        .startLifetime = {lifetime * 0.7f, lifetime},
        .startSpeed = speed,
        .startSize = size,
        .startColor = color,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .bursts = {{0.0f, count}},
        .shapeRadius = 0.2f,
        .colorOverLifetime = true,
        .endColor = end,
    };
}

// Electric sparks crackling out a short way: the charge only reaches the nearest towers.
ParticleSystemDef XCharge() {
    ParticleSystemDef def = Burst(60, 0.6f, {1.5f, 4.5f}, {0.25f, 0.6f},
                                  ColorRange(Color(1.0f, 0.95f, 0.45f, 1.0f), Color(0.55f, 0.9f, 1.0f, 1.0f)),
                                  Color(0.4f, 0.7f, 1.0f, 0.0f));
    def.startRotation = {0.0f, 360.0f};
    def.angularVelocity = {-720.0f, 720.0f};
    def.look = ParticleLook::Sprite;
    def.spriteSource = [](SDL_Renderer* r) { return SkillArt<64, 64>(r, "misc/spark.svg"); };
    return def;
}

// A wide pale shock ring: many soft dots thrown fast, growing as they fade.
ParticleSystemDef Roar() {
    ParticleSystemDef def = Burst(140, 0.6f, {15.0f, 17.0f}, {0.3f, 0.45f},
                                  ColorRange(Color(1.0f, 0.96f, 0.85f, 0.85f), Color(1.0f, 0.78f, 0.45f, 0.85f)),
                                  Color(1.0f, 0.6f, 0.3f, 0.0f));
    def.shapeRadius = 0.05f;
    def.endSizeMultiplier = 2.0f;
    return def;
}

// Quills shot out all around.
ParticleSystemDef Hedgehog() {
    ParticleSystemDef def = Burst(36, 0.9f, {9.0f, 12.0f}, {0.45f, 0.6f},
                                  ColorRange(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.85f, 0.9f, 0.95f, 1.0f)),
                                  Color(1.0f, 1.0f, 1.0f, 0.0f));
    def.startRotation = {0.0f, 360.0f};
    def.look = ParticleLook::Sprite;
    def.spriteSource = [](SDL_Renderer* r) { return SkillArt<64, 64>(r, "misc/spike.svg"); };
    return def;
}

// A slow green cloud that swells around the dragon and lingers.
ParticleSystemDef ToxicCloud() {
    ParticleSystemDef def = Burst(40, 1.5f, {1.5f, 5.0f}, {1.0f, 1.8f},
                                  ColorRange(Color(0.85f, 1.0f, 0.55f, 0.6f), Color(0.5f, 0.85f, 0.25f, 0.6f)),
                                  Color(0.3f, 0.6f, 0.15f, 0.0f));
    def.startRotation = {0.0f, 360.0f};
    def.angularVelocity = {-40.0f, 40.0f};
    def.endSizeMultiplier = 2.0f;
    def.shapeRadius = 0.6f;
    def.sortingOrder = kCloudOrder;  // the dragon stays in sight inside its cloud
    def.look = ParticleLook::Sprite;
    def.spriteSource = [](SDL_Renderer* r) { return SkillArt<64, 64>(r, "misc/toxic_puff.svg"); };
    return def;
}
}  // namespace

void BuildSkillEffects(Scene& scene, KV_DragonController& dragon) {
    GameObject& go = scene.CreateGameObject("SkillManager");
    auto& manager = go.AddComponent<KV_SkillManager>();
    manager.dragonController = &dragon;
    auto effect = [&](const char* name, const ParticleSystemDef& def) -> ParticleSystem* {
        GameObject& child = scene.CreateGameObject(name, &go.transform);
        auto* system = &child.AddComponent<ParticleSystem>(def);
        child.SetActive(false);  // shown when first played
        return system;
    };
    manager.XChargeParticles = effect("XChargeParticles", XCharge());
    manager.roar = effect("RoarParticles", Roar());
    manager.hedgehogParticles = effect("HedgehogParticles", Hedgehog());
    manager.toxicCloudParticles = effect("ToxicCloudParticles", ToxicCloud());
    dragon.skillManager = &manager;
}
