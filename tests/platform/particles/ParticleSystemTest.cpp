/*
 * Checks the particle system's pool, emission, life cycle, shapes, colours, spaces and gravity,
 * mostly by counting or inspecting live particles. Most tests build a quiet system, change its
 * public fields, then call Play or Emit and step it by hand. The game-time test runs whole frames
 * instead, so that the time scale and the automatic start take part.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/time/Time.h"

namespace {

class ParticleTest : public ::testing::Test {
protected:
    /// A system that keeps its particles for a long time and emits nothing by itself.
    ParticleSystem& System(int capacity = 100) {
        // With a lifetime of 100 seconds nothing dies during these runs unless a test shortens it,
        // so the particle count equals the number emitted. The cycle lasts 1 second and does not
        // repeat.
        return GameObject::Create("Effect").AddComponent<ParticleSystem>(ParticleSystemDef{
            .maxParticles = capacity,
            .duration = 1.0f,
            .looping = false,
            .startLifetime = 100.0f,
            .rateOverTime = 0.0f,
        });
    }
    static void Run(ParticleSystem& ps, float seconds, float step = 0.1f) {
        // The small margin absorbs float rounding: a sum of steps that ends just below the target
        // would otherwise run one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += step) ps.Simulate(step);
    }
    void Restart() {
        // The old runtime is destroyed before the new one is built. Assigning straight away would
        // construct the second while the first still exists.
        rt.reset();
        rt = std::make_unique<Runtime>();
    }
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
};

TEST_F(ParticleTest, ThePoolNeverGrowsPastItsCapacity) {
    ParticleSystem& ps = System(50);
    // Storage that grew would normally move, so an unchanged address shows that no reallocation
    // took place.
    const Particle* storage = ps.particles().data();
    // Asks for about 10000 particles in the one second run, far above the 50 there is room for.
    // What does not fit is dropped, and the same goes for Emit on a full pool.
    ps.rateOverTime = 10000.0f;
    ps.looping = true;
    ps.Play();
    Run(ps, 1.0f);
    EXPECT_EQ(ps.particleCount(), 50);
    ps.Emit(100);
    EXPECT_EQ(ps.particleCount(), 50);
    EXPECT_EQ(ps.particles().data(), storage) << "the particles stayed in the storage made up front";
    EXPECT_EQ(ps.maxParticles(), 50);
}

// A field the system forgot to take from its definition would play with whatever was in memory.
TEST_F(ParticleTest, ASystemStartsWithEveryValueOfItsDefinition) {
    int collisions = 0;
    const ParticleSystemDef def{
        .maxParticles = 7,
        .sortingOrder = 12,
        .duration = 2.5f,
        .looping = false,
        .playOnStart = true,
        .startLifetime = {1.0f, 2.0f},
        .startSpeed = {3.0f, 4.0f},
        .startSize = 0.5f,
        .startRotation = 45.0f,
        .angularVelocity = {-90.0f, 90.0f},
        .startColor = ColorRange(Color(1, 0, 0, 1), Color(0, 0, 1, 1)),
        .gravityModifier = 0.3f,
        .simulationSpeed = 2.0f,
        .useUnscaledTime = true,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 3.0f,
        .bursts = {{0.5f, 4}},
        .shape = ParticleShape::Cone,
        .shapeRadius = 0.2f,
        .coneAngle = 10.0f,
        .colorOverLifetime = true,
        .endColor = Color(0, 1, 0, 0),
        .endSizeMultiplier = 3.0f,
        .look = ParticleLook::Sprite,
        .spriteSource = [](SDL_Renderer*) -> SDL_Texture* { return nullptr; },
        .collision = true,
        .killOnCollision = false,
        .collideWithTriggers = true,
        .collisionTags = {"Royal"},
        .onParticleCollision = [&](GameObject&, std::span<const ParticleCollisionEvent>) { ++collisions; },
    };
    // Never played or stepped, so the values read back come straight from construction. A single
    // number given for a range sets both ends: startSize 0.5 has a max of 0.5, and startRotation
    // 45 a min of 45.
    const ParticleSystem& ps = GameObject::Create("Effect").AddComponent<ParticleSystem>(def);
    EXPECT_EQ(ps.maxParticles(), 7);
    EXPECT_EQ(ps.sortingOrder(), 12);
    EXPECT_EQ(ps.duration, 2.5f);
    EXPECT_FALSE(ps.looping);
    EXPECT_TRUE(ps.playOnStart);
    EXPECT_EQ(ps.startLifetime.max, 2.0f);
    EXPECT_EQ(ps.startSpeed.min, 3.0f);
    EXPECT_EQ(ps.startSize.max, 0.5f);
    EXPECT_EQ(ps.startRotation.min, 45.0f);
    EXPECT_EQ(ps.angularVelocity.min, -90.0f);
    EXPECT_TRUE(ps.startColor.randomBetween);
    EXPECT_EQ(ps.gravityModifier, 0.3f);
    EXPECT_EQ(ps.simulationSpeed, 2.0f);
    EXPECT_TRUE(ps.useUnscaledTime);
    EXPECT_EQ(ps.simulationSpace, ParticleSpace::World);
    EXPECT_EQ(ps.rateOverTime, 3.0f);
    ASSERT_EQ(ps.bursts.size(), 1u);
    EXPECT_EQ(ps.bursts[0].count, 4);
    EXPECT_EQ(ps.shape, ParticleShape::Cone);
    EXPECT_EQ(ps.shapeRadius, 0.2f);
    EXPECT_EQ(ps.coneAngle, 10.0f);
    EXPECT_TRUE(ps.colorOverLifetime);
    EXPECT_EQ(ps.endColor, Color(0, 1, 0, 0));
    EXPECT_EQ(ps.endSizeMultiplier, 3.0f);
    EXPECT_EQ(ps.look, ParticleLook::Sprite);
    EXPECT_TRUE(ps.spriteSource);
    EXPECT_TRUE(ps.collision);
    EXPECT_FALSE(ps.killOnCollision);
    EXPECT_TRUE(ps.collideWithTriggers);
    EXPECT_EQ(ps.collisionTags, std::vector<std::string>{"Royal"});
    ASSERT_TRUE(ps.onParticleCollision);
}

TEST_F(ParticleTest, EmissionCountsFromRateAndBursts) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        float runFor;
        int expected;
    };
    // The cycle lasts 1 second. A rate of 30 gives 30 particles in it, and a one-shot system run
    // for 3 seconds gets no more. Looping for 2.5 seconds begins cycles at 0, 1 and 2, so a burst
    // of 5 at the start yields 15. A burst at 1.5 lies beyond the cycle and is never reached.
    const Case cases[] = {
        {"rate over one second", 30.0f, {}, true, 1.0f, 30},
        {"rate stops at the end of a one-shot cycle", 30.0f, {}, false, 3.0f, 30},
        {"bursts once per one-shot cycle", 0.0f, {{0.0f, 5}, {0.5f, 3}}, false, 2.5f, 8},
        {"bursts again each looping cycle", 0.0f, {{0.0f, 5}}, true, 2.5f, 15},
        {"a burst after the cycle never fires", 0.0f, {{1.5f, 4}}, false, 2.0f, 0},
        {"burst not reached yet", 0.0f, {{0.0f, 1}, {0.7f, 1}}, false, 0.6f, 1},
    };
    for (const Case& c : cases) {
        // Systems of earlier cases stay in the runtime but do not move on, because Run steps only
        // the one it is given.
        ParticleSystem& ps = System();
        ps.rateOverTime = c.rate;
        ps.bursts = c.bursts;
        ps.looping = c.looping;
        ps.Play();
        Run(ps, c.runFor);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.name;
    }
}

TEST_F(ParticleTest, StopEmitClearAndPlay) {
    ParticleSystem& ps = System();
    ps.rateOverTime = 30.0f;
    ps.looping = true;
    ps.Play();
    Run(ps, 0.5f);
    // Half a second at 30 per second has made 15 particles by now, and the second half adds none.
    ps.Stop();
    Run(ps, 0.5f);
    EXPECT_EQ(ps.particleCount(), 15) << "stopping ends emission, the particles live on";
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isAlive());
    ps.Emit(7);
    EXPECT_EQ(ps.particleCount(), 22) << "Emit works while stopped";
    ps.Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
    ps.Play();
    // Emission begins anew after the clear: 0.2 s at 30 per second gives 6.
    Run(ps, 0.2f);
    EXPECT_EQ(ps.particleCount(), 6);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    // Clear removes the particles but leaves the system playing, so it counts as alive with none.
    // After StopEmittingAndClear it did not.
    EXPECT_TRUE(ps.isAlive()) << "still emitting";
}

TEST_F(ParticleTest, AOneShotSystemStaysAliveUntilItsLastParticleDies) {
    ParticleSystem& ps = System();
    ps.bursts = {{0.0f, 3}};
    ps.startLifetime = 0.5f;
    ps.duration = 0.2f;
    ps.Play();
    struct Check {
        float at;
        bool playing, emitting, alive;
        int count;
    };
    // At 0.1 the 0.2 s cycle is still running. At 0.3 emission is over, but the particles live for
    // 0.5 s and keep the system playing. At 0.6 they are gone and all three flags drop together.
    const Check checks[] = {{0.1f, true, true, true, 3}, {0.3f, true, false, true, 3}, {0.6f, false, false, false, 0}};
    float t = 0;
    for (const Check& c : checks) {
        // `t` carries on from one check to the next, so the checks have to be in rising order of
        // time.
        while (t < c.at - 1e-4f) {
            ps.Simulate(0.05f);
            t += 0.05f;
        }
        EXPECT_EQ(ps.isPlaying(), c.playing) << "at " << c.at;
        EXPECT_EQ(ps.isEmitting(), c.emitting) << "at " << c.at;
        EXPECT_EQ(ps.isAlive(), c.alive) << "at " << c.at;
        EXPECT_EQ(ps.particleCount(), c.count) << "at " << c.at;
    }
}

TEST_F(ParticleTest, AdvancesWithGameTimeInUpdate) {
    struct Case {
        float timeScale, simulationSpeed;
        int expected;  // after 10 frames of 0.05 s at 20 per second
    };
    // Ten frames make 0.5 s, hence 10 particles at 20 per second. The time scale and the
    // simulation speed both multiply that time: speed 2 gives 20, scale 0.5 gives 5, and scale 0
    // stands still.
    const Case cases[] = {{1.0f, 1.0f, 10}, {0.0f, 1.0f, 0}, {1.0f, 2.0f, 20}, {0.5f, 1.0f, 5}};
    for (const Case& c : cases) {
        // Frame updates everything in the runtime, so each case gets a new one with just its own
        // system.
        Restart();
        ParticleSystem& ps = System();
        ps.rateOverTime = 20.0f;
        ps.looping = true;
        // Set before the first frame, which is what starts the system; nothing here calls Play.
        ps.playOnStart = true;
        ps.simulationSpeed = c.simulationSpeed;
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < 10; ++i) rt->Frame(0.05);
        EXPECT_NEAR(ps.particleCount(), c.expected, 1)
            << "time scale " << c.timeScale << ", speed " << c.simulationSpeed;
    }
}

TEST_F(ParticleTest, ShapesPlaceAndAimTheParticles) {
    ParticleSystem& circle = System();
    // The emitter is more than 3 units from the origin, yet the positions below stay within 2 of
    // it: in the default space they are relative to the emitter.
    circle.transform().localPosition = Vector3(3, 1, 0);
    circle.shapeRadius = 2.0f;
    circle.startSpeed = 1.0f;
    circle.Emit(100);
    for (const Particle& p : circle.particles()) {
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
        // Close to the centre the direction of the position is ill-defined, and normalizing a zero
        // vector gives no usable result.
        if (glm::length(p.position) > 0.1f) {
            EXPECT_GT(glm::dot(glm::normalize(p.position), p.velocity), 0.999f) << "flies out from the centre";
        }
    }
    ParticleSystem& cone = System();
    cone.shape = ParticleShape::Cone;
    cone.shapeRadius = 0.0f;
    cone.coneAngle = 20.0f;
    cone.startSpeed = 1.0f;
    cone.Emit(100);
    float widest = 0;
    for (const Particle& p : cone.particles()) {
        // With x passed before y, the angle is measured from straight up instead of from the x
        // axis: a velocity of (0, 1) gives 0 degrees, and (1, 1) gives 45.
        float off = std::abs(std::atan2(p.velocity.x, p.velocity.y)) * Math::Rad2Deg;
        EXPECT_LE(off, 20.0f + 1e-3f);
        widest = std::max(widest, off);
    }
    EXPECT_GT(widest, 10.0f) << "the spread is used";
}

TEST_F(ParticleTest, StartColourBetweenTwoColours) {
    ParticleSystem& ps = System();
    const Color a(1, 0, 0, 1), b(0, 0, 1, 0.5f);
    ps.startColor = ColorRange(a, b);
    ps.Emit(50);
    float lo = 1, hi = 0;
    for (const Particle& p : ps.particles()) {
        // Red falls by as much as blue rises, so their sum stays 1. A quarter of the way along,
        // the colour is (0.75, 0, 0.25) with alpha 0.875.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f) << "on the blend from red to blue";
        EXPECT_GE(p.color.a, 0.5f - 1e-5f);
        lo = std::min(lo, p.color.r), hi = std::max(hi, p.color.r);
    }
    // Both ends of the blend must turn up among the 50, so each particle draws its own mix instead
    // of sharing one.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST_F(ParticleTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        ParticleSystem& ps = System();
        ps.simulationSpace = space;
        ps.shapeRadius = 0.0f;
        ps.startSpeed = 0.0f;
        ps.Emit(1);
        // Moved only after the particle was born at the origin. In local space it is carried along
        // to x = 4; in world space it stays at 0.
        ps.transform().localPosition = Vector3(4, 0, 0);
        ps.Simulate(0.1f);
        Vector2 at = ps.WorldPosition(ps.particles()[0]);
        EXPECT_NEAR(at.x, space == ParticleSpace::Local ? 4.0f : 0.0f, 1e-5f) << "space " << int(space);
    }
}

TEST_F(ParticleTest, GravityModifierPullsDown) {
    ParticleSystem& ps = System();
    ps.simulationSpace = ParticleSpace::World;
    ps.startSpeed = 0.0f;
    ps.gravityModifier = 0.5f;
    ps.transform().SetLocalEulerAngles({0, 0, 90});  // a turned emitter still falls down the screen
    ps.Emit(1);
    Run(ps, 1.0f);
    // One second at half of 9.81 gives -4.905. The x check would fail if the pull turned with the
    // emitter, since it would then act sideways.
    EXPECT_NEAR(ps.particles()[0].velocity.y, -0.5f * 9.81f, 1e-3f);
    EXPECT_NEAR(ps.particles()[0].velocity.x, 0.0f, 1e-4f);
}

}  // namespace
