#pragma once
// A pooled particle emitter, made from a ParticleSystemDef. Its capacity (maxParticles) is fixed
// when it is made or resized between plays: emitting, simulating, colliding and drawing never
// allocate.
//
// A cycle lasts `duration` seconds of particle time; while playing, the system emits
// `rateOverTime` particles per second plus each burst once per cycle, and restarts the cycle when
// `looping`. Particle time is the frame's game time (or real time with useUnscaledTime) times
// `simulationSpeed`; the system advances in its Update, so an emitter moved in LateUpdate emits
// from there on the next frame.
//
// States: playing (Play() until Stop(), or until a one-shot cycle ended and its particles died),
// emitting (playing and inside the cycle), alive (emitting or any particle still live). Emit(n)
// works in any state.
//
// Optional collision: each step a particle's move is tested against the physics colliders that
// `collisionTags` / `collideWithTriggers` allow; the objects hit are handed to
// `onParticleCollision` once per object per step with every event of that step. Hitting
// particles die unless `killOnCollision` is off.
//
// Drawn in the World layer at `sortingOrder`, each particle as a square facing the camera holding
// the look's picture: a soft filled circle, or the sprite source's texture.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/particles/ParticleCollisions.h"
#include "platform/particles/ParticleMesh.h"
#include "platform/particles/ParticleRandom.h"
#include "platform/particles/ParticleSystemDef.h"
#include "platform/particles/ParticleTypes.h"

class ParticleSystem : public Component {
public:
    using CollisionHandler = ParticleCollisions::Handler;
    using SpriteSource = ParticleSystemDef::SpriteSource;

    /// A system made from `def`; the fields below start as its values (see ParticleSystemDef for
    /// what each means and its default).
    explicit ParticleSystem(const ParticleSystemDef& def);
    /// The default definition with a pool of `maxParticles`.
    explicit ParticleSystem(int maxParticles = 1000);

    // ---- main -------------------------------------------------------------------------------
    float duration;
    bool looping;
    bool playOnStart;
    FloatRange startLifetime;
    FloatRange startSpeed;
    FloatRange startSize;
    FloatRange startRotation;
    FloatRange angularVelocity;
    ColorRange startColor;
    float gravityModifier;
    float simulationSpeed;
    bool useUnscaledTime;
    ParticleSpace simulationSpace;

    // ---- emission and shape ------------------------------------------------------------------
    float rateOverTime;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    float shapeRadius;
    float coneAngle;

    // ---- over lifetime -------------------------------------------------------------------------
    bool colorOverLifetime;
    Color endColor;
    float endSizeMultiplier;

    // ---- look ----------------------------------------------------------------------------------
    ParticleLook look;
    SpriteSource spriteSource;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // ---- collision -------------------------------------------------------------------------------
    bool collision;
    bool killOnCollision;
    bool collideWithTriggers;
    std::vector<std::string> collisionTags;
    CollisionHandler onParticleCollision;

    // ---- control -------------------------------------------------------------------------------
    /// Starts a new cycle (bursts again from time 0); nothing when already playing.
    void Play();
    void Stop(ParticleStop behaviour = ParticleStop::StopEmitting);
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles at once (as many as fit), playing or not.
    void Emit(int count);
    /// Advances by `seconds` of particle time (already scaled); what Update does each frame.
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || time_ < CycleLength()); }
    bool isAlive() const { return isEmitting() || count_ > 0; }
    /// Seconds into the current cycle.
    float time() const { return float(time_); }
    int particleCount() const { return count_; }
    int maxParticles() const { return int(pool_.size()); }
    /// Changes the capacity; clears the live particles. Not meant for use while playing.
    void SetMaxParticles(int capacity);
    std::span<const Particle> particles() const { return {pool_.data(), size_t(count_)}; }
    /// World position of a live particle (its position is kept in the simulation space).
    Vector2 WorldPosition(const Particle& p) const;
    /// Reseeds the system's own random generator.
    void SetRandomSeed(uint64_t seed) { random_.Seed(seed); }

    /// Builds this frame's quads and draws them (the World drawer calls it).
    void Draw(SDL_Renderer* renderer);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Frame2D {
        Vector2 origin{0.0f}, x{1.0f, 0.0f}, y{0.0f, 1.0f};  // local axes incl. scale
        Vector2 Point(const Vector2& p) const { return origin + x * p.x + y * p.y; }
        /// Turns a vector by the emitter's rotation (scale left out).
        Vector2 Turn(const Vector2& d) const;
    };
    float CycleLength() const { return duration > 0.01f ? duration : 0.01f; }
    float Pick(const FloatRange& r) { return r.min == r.max ? r.min : random_.Range(r.min, r.max); }
    void RefreshFrame();
    void Spawn(float preAge);
    /// Emits what the cycle owes over [from, to); `lag` = seconds from `to` to the step's end.
    void EmitOver(double from, double to, float lag);
    void Integrate(float seconds);
    void RemoveAt(int index);

    std::vector<Particle> pool_;
    int count_ = 0;
    bool playing_ = false;
    double time_ = 0.0;  // into the cycle; double so long runs of frame times add up exactly enough
    int sortingOrder_ = 0;
    int drawerId_ = 0;
    Frame2D frame_;  // the emitter's pose when last refreshed
    ParticleRandom random_;
    ParticleCollisions collisions_;
    ParticleMesh mesh_;
};
