#pragma once
// A pooled emitter of large pictures drifting through the view: the cloud layers, the mist, the
// bubbles of under-water worlds. Particles live in the emitter's local space, so an emitter placed
// under the camera drifts with the view. Emission rate, colour, size and speed follow the theme.

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "world/KV_ViewDrawer.h"

class KV_DriftEmitter : public Component {
public:
    struct Particle {
        Vector2 position{0.0f};
        Vector2 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        int sprite = 0;
        bool alive = false;
    };

    std::vector<std::string> sprites;  ///< pictures under assets/sprites, one drawn per particle
    Color startColor{1.0f};
    float opacity = 1.0f;           ///< multiplies the start colour's alpha
    float startSize = 2.0f;         ///< width in world units (varied by sizeVariation)
    float sizeVariation = 0.3f;     ///< +- fraction of startSize
    float simulationSpeed = 1.0f;   ///< multiplies time for motion, ageing and emission
    float emissionRate = 1.0f;      ///< particles per second
    float lifetime = 12.0f;         ///< seconds at simulation speed 1
    Vector2 velocity{-0.3f, 0.0f};  ///< world units per second at simulation speed 1
    Vector2 velocityJitter{0.1f, 0.02f};
    Vector2 spawnHalfExtents{4.0f, 1.0f};  ///< spawn box around the local origin
    int maxParticles = 32;
    int sortingOrder = -50;
    bool prewarm = true;  ///< Play fills the layer as if it had been running for a lifetime

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(SDL_Renderer* renderer) const;

    void Play();
    /// Stops emitting; with clear the live particles vanish too.
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const;
    const std::vector<Particle>& particles() const { return particles_; }

    /// Advances the particles by `seconds` of (unscaled-by-simulation-speed) time.
    void Simulate(float seconds);

private:
    void Emit();

    std::vector<Particle> particles_;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    KV_ViewDrawer drawer_;
};
