#pragma once
// What a particle emitter is made with, as plain data. Every field has the default written here,
// so a definition names only what differs from it, with designated initializers in field order:
//
//     const ParticleSystemDef kSparks{.maxParticles = 48, .startLifetime = {0.6f, 1.2f}, .rateOverTime = 20.0f};
//     ParticleSystem& sparks = go.AddComponent<ParticleSystem>(kSparks);
//
// The system copies the definition when it is made; from then on its own fields (the same names,
// see ParticleSystem.h) are what it plays. Times are seconds of particle time, lengths world units.

#include <functional>
#include <string>
#include <vector>

#include "platform/particles/ParticleCollisions.h"
#include "platform/particles/ParticleTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

struct ParticleSystemDef {
    /// Hands out the sprite texture for the Sprite look (null: the circle is drawn instead).
    using SpriteSource = std::function<SDL_Texture*(SDL_Renderer*)>;

    // ---- pool and drawing --------------------------------------------------------------------
    int maxParticles = 1000;  ///< the pool's size: emitting past it drops the newest
    int sortingOrder = 0;     ///< drawing order within the World layer

    // ---- main --------------------------------------------------------------------------------
    float duration = 5.0f;  ///< seconds per cycle (at least 0.01)
    bool looping = true;
    bool playOnStart = false;  ///< Play() on the system's first frame
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};  ///< units per second
    FloatRange startSize{1.0f};   ///< world units across
    FloatRange startRotation{0.0f};
    FloatRange angularVelocity{0.0f};  ///< degrees per second
    ColorRange startColor{Color(1.0f)};
    float gravityModifier = 0.0f;  ///< times 9.81 units/s² downwards
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    ParticleSpace simulationSpace = ParticleSpace::Local;

    // ---- emission and shape ------------------------------------------------------------------
    float rateOverTime = 10.0f;  ///< particles per second while emitting
    std::vector<ParticleBurst> bursts{};
    ParticleShape shape = ParticleShape::Circle;
    float shapeRadius = 1.0f;
    float coneAngle = 25.0f;  ///< degrees

    // ---- over lifetime -----------------------------------------------------------------------
    /// When on, the start colour is multiplied by a blend from white at birth to endColor at death.
    bool colorOverLifetime = false;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeMultiplier = 1.0f;  ///< size at death relative to the start size

    // ---- look --------------------------------------------------------------------------------
    ParticleLook look = ParticleLook::Circle;
    SpriteSource spriteSource{};

    // ---- collision ---------------------------------------------------------------------------
    bool collision = false;
    bool killOnCollision = true;
    bool collideWithTriggers = false;
    std::vector<std::string> collisionTags{};  ///< empty: every collider
    ParticleCollisions::Handler onParticleCollision{};
};
