/*
 * Fires particles at box colliders and checks which objects are reported, how often and with which
 * hit data. A test places boxes, takes a Shooter, emits particles and steps the simulation by
 * hand, with no frames run, so each flight follows from speed times step. The system's callback
 * appends to `reports`, which the tests then read or clear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"

namespace {

// One callback call. The events are copied, since the span handed to the callback does not own
// them.
struct Report {
    std::string object;
    std::vector<ParticleCollisionEvent> events;
};

class ParticleCollisionTest : public ::testing::Test {
protected:
    GameObject& Box(const std::string& name, const std::string& tag, Vector2 at, Vector2 size = Vector2(1.0f)) {
        GameObject& go = GameObject::Create(name);
        go.tag = tag;
        go.transform.localPosition = Vector3(at, 0.0f);
        go.AddComponent<BoxCollider2D>(size);
        return go;
    }
    /// Shoots particles straight up from the origin at 10 units per second.
    ParticleSystem& Shooter() {
        GameObject& go = GameObject::Create("Stars");
        auto& ps = go.AddComponent<ParticleSystem>(64);
        // Nothing is emitted except through Emit. With radius and angle both 0 below, the
        // particles share one path along x = 0, and the lifetime of 10 seconds outlasts these
        // tests, so a particle that disappears has hit something.
        ps.rateOverTime = 0.0f;
        ps.startLifetime = 10.0f;
        ps.startSpeed = 10.0f;
        ps.shape = ParticleShape::Cone;
        ps.shapeRadius = 0.0f;
        ps.coneAngle = 0.0f;
        ps.simulationSpace = ParticleSpace::World;
        ps.collision = true;
        ps.onParticleCollision = [this](GameObject& hit, std::span<const ParticleCollisionEvent> events) {
            reports.push_back({hit.name, {events.begin(), events.end()}});
        };
        return ps;
    }
    Runtime rt;
    std::vector<Report> reports;
};

TEST_F(ParticleCollisionTest, ParticlesEnteringAColliderReportTheObjectOnceWithEveryHit) {
    Box("Tower", "Tower", {0, 2});  // bottom face at y = 1.5
    ParticleSystem& ps = Shooter();
    ps.Emit(5);
    ps.Simulate(0.2f);  // each flies from y 0 to y 2 in this step
    // Five hits on the same object in one step arrive as a single call with five events.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].object, "Tower");
    ASSERT_EQ(reports[0].events.size(), 5u);
    for (const ParticleCollisionEvent& e : reports[0].events) {
        EXPECT_NEAR(e.intersection.y, 1.5f, 1e-3f) << "where it entered, not where it ended";
        EXPECT_NEAR(e.intersection.x, 0.0f, 1e-3f);
        EXPECT_NEAR(e.velocity.y, 10.0f, 1e-3f);
        EXPECT_EQ(e.collider->gameObject().name, "Tower");
    }
    EXPECT_EQ(ps.particleCount(), 0) << "hitting particles die";
}

TEST_F(ParticleCollisionTest, ParticlesThatSurviveAHitReportOnlyOnEntering) {
    Box("Low", "Tower", {0, 2});
    Box("High", "Tower", {0, 6});
    ParticleSystem& ps = Shooter();
    ps.killOnCollision = false;
    ps.Emit(1);
    std::vector<std::string> hits;
    // Each step covers 1 unit. Low spans y 1.5 to 2.5, so the particle enters it on the way to y =
    // 2 and leaves it on the way to y = 3, which adds no report. High spans 5.5 to 6.5, and after
    // eight steps the particle is at y = 8, past both.
    for (int i = 0; i < 8; ++i) {
        ps.Simulate(0.1f);
        for (auto& r : reports) hits.push_back(r.object);
        reports.clear();
    }
    EXPECT_THAT(hits, ::testing::ElementsAre("Low", "High"));
    EXPECT_EQ(ps.particleCount(), 1);
}

TEST_F(ParticleCollisionTest, FiltersChooseWhichCollidersCount) {
    struct Case {
        const char* name;
        std::vector<std::string> tags;
        bool targetIsTrigger;
        bool withTriggers;
        bool expectHit;
    };
    // An empty tag list accepts any tag, and in a longer list one match is enough. Triggers count
    // only when they are asked for, whatever the tags say.
    const Case cases[] = {
        {"any tag", {}, false, false, true},
        {"matching tag", {"Royal", "Tower"}, false, false, true},
        {"other tags only", {"Royal"}, false, false, false},
        {"trigger ignored", {}, true, false, false},
        {"trigger asked for", {}, true, true, true},
    };
    for (const Case& c : cases) {
        reports.clear();
        GameObject& target = Box("Target", "Tower", {0, 2});
        target.GetComponent<Collider2D>()->SetTrigger(c.targetIsTrigger);
        ParticleSystem& ps = Shooter();
        ps.collisionTags = c.tags;
        ps.collideWithTriggers = c.withTriggers;
        ps.Emit(1);
        // A flight from y 0 to 3, well through the box that begins at 1.5, so a missing report is
        // due to the filter and not to the distance.
        ps.Simulate(0.3f);
        EXPECT_EQ(!reports.empty(), c.expectHit) << c.name;
        // The cases share one runtime. A box left active would be hit by the next case's particle
        // and hide a filter that rejects its own target.
        target.SetActive(false);
        ps.gameObject().SetActive(false);
    }
}

TEST_F(ParticleCollisionTest, AParticleBornInsideAColliderReportsAtOnce) {
    // The box spans -2 to 2 both ways, so the particle starts inside and crosses no face. The hit
    // is then placed where the first step ends: 1 unit per second for 0.1 s gives y = 0.1.
    Box("Tower", "Tower", {0, 0}, {4, 4});
    ParticleSystem& ps = Shooter();
    ps.startSpeed = 1.0f;
    ps.Emit(1);
    ps.Simulate(0.1f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].events[0].intersection.y, 0.1f, 1e-3f);
}

TEST_F(ParticleCollisionTest, AnObjectSwitchedOffByAnEarlierReportIsSkipped) {
    GameObject& left = Box("Left", "Tower", {-1, 2});
    GameObject& right = Box("Right", "Royal", {1, 2});
    ParticleSystem& ps = Shooter();
    ps.shapeRadius = 1.0f;  // spread across both boxes
    ps.onParticleCollision = [&](GameObject& hit, std::span<const ParticleCollisionEvent>) {
        reports.push_back({hit.name, {}});
        // Destroying one tower also hides the royal on the tile next to it.
        (&hit == &left ? right : left).SetActive(false);
    };
    // Left covers x from -1.5 to -0.5 and Right from 0.5 to 1.5. With 40 starting points spread
    // about the centre, both are all but certain to be hit in the same step.
    for (int i = 0; i < 40; ++i) ps.Emit(1);
    ps.Simulate(0.25f);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
