#pragma once
// The small value types a ParticleSystem is configured with, and one live particle.

#include "platform/core/Math.h"

class Collider2D;

/// A value drawn uniformly between min and max for each new particle (equal ends: a constant).
struct FloatRange {
    float min = 0.0f, max = 0.0f;
    FloatRange(float constant = 0.0f) : min(constant), max(constant) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// A start colour: one colour, or a random blend between two for each new particle.
struct ColorRange {
    Color a{1.0f}, b{1.0f};
    bool randomBetween = false;
    ColorRange(const Color& constant = Color(1.0f)) : a(constant), b(constant) {}
    ColorRange(const Color& first, const Color& second) : a(first), b(second), randomBetween(true) {}
};

/// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
};

/// Circle: particles start anywhere inside the radius and fly outwards from the centre.
/// Cone: particles start along a segment of half-width `radius` across the emitter's up axis and
/// fly up, spreading to `coneAngle` degrees at the segment's ends (any direction within the angle
/// when the radius is 0).
enum class ParticleShape { Circle, Cone };
/// Local: particles move with the emitter. World: once emitted they stay where they are.
enum class ParticleSpace { Local, World };
/// A soft filled circle, or the texture the system's sprite source hands out.
enum class ParticleLook { Circle, Sprite };
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Whether a particle is inside a collider: unknown until its first collision test.
enum class ParticleInside : unsigned char { Unknown, No, Yes };

struct Particle {
    Vector2 position{0.0f};  ///< in the simulation space
    Vector2 velocity{0.0f};
    float age = 0.0f, lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f, angularVelocity = 0.0f;  ///< degrees, degrees per second
    Color color{1.0f};
    ParticleInside inside = ParticleInside::Unknown;  ///< Yes: reported already, until it is out again
};

/// One particle entering a collider during a step.
struct ParticleCollisionEvent {
    Collider2D* collider = nullptr;
    Vector2 intersection{0.0f};  ///< world point where the particle entered
    Vector2 velocity{0.0f};      ///< the particle's world velocity then
};
