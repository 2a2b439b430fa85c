/*
 * Builds an emitter definition from an effect record in two steps: Define fills in values shared
 * by all recipes, then the branch for the record's recipe overrides what differs. Speeds are
 * derived from reach divided by life, so a record's radius and duration control how far its
 * particles travel. A record with a sprite also gets a callback that finds its texture at draw
 * time.
 */
#include "presentation/KV_EffectPreset.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprites.h"
#include "presentation/KV_ParticleEffect.h"

namespace {

constexpr int kEffectOrder = 80;  // over towers and loot, under the dragon's death pieces
constexpr int kPicturePixels = 64;

// The picture is looked up once per renderer (the sprite cache builds a key string per look-up,
// and emitters draw every frame).
ParticleSystemDef::SpriteSource Picture(const SpriteRef& sprite) {
    // The renderer, texture and generation live inside the mutable lambda, so they persist between
    // draws.
    return [sprite, renderer = (SDL_Renderer*)nullptr, texture = (SDL_Texture*)nullptr,
            generation = 0u](SDL_Renderer* r) mutable {
        // Looks the picture up again for another renderer, after a failed look-up, or when the
        // sprite cache's generation has moved on and the held texture may be stale.
        if (r != renderer || !texture || generation != Sprites::generation()) {
            texture = Sprites::Get(r, sprite, kPicturePixels, kPicturePixels);
            renderer = r;
            generation = Sprites::generation();
        }
        // Marked on every call, since draws that reuse the held texture do not go through
        // Sprites::Get.
        Sprites::MarkUsed(texture);
        return texture;
    };
}

}  // namespace

namespace KV_EffectPreset {

int CountAt(int fullCount, float density) {
    // Rounds to the nearest whole particle: 10 at density 0.25 gives 2.5 and so 3. Density 0 still
    // gives 1, and values above 1 count as 1.
    return std::max(1, int(std::lround(float(fullCount) * std::clamp(density, 0.0f, 1.0f))));
}

ParticleSystemDef Define(const KV_ParticleEffect& effect) {
    // The floor of 0.05 keeps the divisions by life below finite for a zero or negative duration.
    const float life = std::max(0.05f, effect.duration);
    const float reach = std::max(0.05f, effect.radius);
    // A count of zero or less becomes 1, in both the capacity and the burst, which must agree for
    // the whole burst to fit. Every recipe below replaces the speed and size ranges given here.
    ParticleSystemDef def{
        .maxParticles = std::max(1, effect.count),
        .sortingOrder = kEffectOrder,
        .duration = life,
        .looping = effect.looping,
        .startLifetime = {life * 0.6f, life},
        .startSpeed = {reach / life, 2.0f * reach / life},
        .startSize = {0.18f, 0.32f},
        .startRotation = {0.0f, 360.0f},
        .startColor = ColorRange(effect.primaryColor, effect.secondaryColor),
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .bursts = {{0.0f, std::max(1, effect.count)}},
        .shape = ParticleShape::Circle,
        .shapeRadius = 0.1f,
        .colorOverLifetime = true,
        .endColor = Color(1.0f, 1.0f, 1.0f, 0.0f),
        .look = effect.sprite.empty() ? ParticleLook::Circle : ParticleLook::Sprite,
        .spriteSource = effect.sprite.empty() ? ParticleSystemDef::SpriteSource{} : Picture(effect.sprite),
    };
    const std::string& recipe = effect.preset;
    if (recipe == "debris") {
        def.startSpeed = {1.2f * reach / life, 2.4f * reach / life};
        def.startSize = {0.2f, 0.42f};
        def.angularVelocity = {-360.0f, 360.0f};
        def.gravityModifier = 0.5f;
        def.shape = ParticleShape::Cone;
        def.shapeRadius = 0.3f;
        def.coneAngle = 70.0f;
        def.endSizeMultiplier = 0.6f;
    } else if (recipe == "nova") {
        // Every particle reaches the edge together: one speed, one lifetime.
        def.startLifetime = life;
        // With reach 3 and life 0.6 the speed is 5, and 5 for 0.6 s covers exactly 3. A range in
        // either value would blur the ring.
        def.startSpeed = reach / life;
        def.startSize = {0.35f, 0.6f};
        def.endSizeMultiplier = 1.8f;
    } else if (recipe == "sparkle") {
        def.startSpeed = {0.2f * reach / life, reach / life};
        def.startSize = {0.2f, 0.4f};
        def.angularVelocity = {-90.0f, 90.0f};
        // The starting area grows with the reach, unlike the fixed radii of the other recipes.
        def.shapeRadius = 0.4f * reach;
        def.endSizeMultiplier = 0.0f;
    } else if (recipe == "splash") {
        def.startSpeed = {0.5f * reach / life, 1.2f * reach / life};
        def.startSize = {0.12f, 0.3f};
        def.gravityModifier = -0.15f;  // bubbles rise
        def.shape = ParticleShape::Cone;
        def.shapeRadius = 0.25f;
        def.coneAngle = 40.0f;
        def.endSizeMultiplier = 1.3f;
    } else {  // burst
        // Speed times lifetime gives the spread: the slowest, shortest-lived particle covers 0.5 x
        // 0.6 = 0.3 of the reach, the fastest, longest-lived one 1.5.
        def.startSpeed = {0.5f * reach / life, 1.5f * reach / life};
        def.startSize = {0.3f, 0.55f};
        def.angularVelocity = {-45.0f, 45.0f};
        def.endSizeMultiplier = 1.6f;
    }
    return def;
}

}  // namespace KV_EffectPreset
