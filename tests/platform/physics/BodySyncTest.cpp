/*
 * Checks that game objects and their physics bodies follow each other in both directions:
 * simulated motion reaches the transform, and a position or scale set by the game reaches the
 * shapes. Tests build a small scene with the fixture's helpers, then read transforms, the shared
 * event log, point queries or the body count. Where a test writes a transform, it runs Frame() or
 * SyncTransforms() before it looks at the result.
 */
#include <gmock/gmock.h>

#include <array>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, MovingBodiesWriteTheirPoseBackToTheTransform) {
    GameObject& rock = GameObject::Create("Rock");
    auto& rb = rock.AddComponent<Rigidbody2D>();
    rock.AddComponent<CircleCollider2D>(0.25f);
    GameObject& cart = GameObject::Create("Cart");
    auto& kb = cart.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    kb.SetVelocity({2, 0});
    // Sixty frames of 1/60 s make one second: the rock falls about 0.5 * 9.81 = 4.905 and the cart
    // covers 2 * 1 = 2. The fall has the wider tolerance because stepwise integration only
    // approximates the formula.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(rock.transform.position().y, -0.5f * 9.81f, 0.2f) << "fell for one second";
    EXPECT_LT(rb.velocity().y, -9.0f);
    EXPECT_NEAR(cart.transform.position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, TheGameMovingATransformMovesTheBody) {
    GameObject& dragon = Dragon({-5, 0});
    Box("Tower1", "Tower", {0, 0});
    Frame();
    EXPECT_TRUE(events.empty() ||
                std::find(events.begin(), events.end(), "Dragon:Collision:Tower1:Tower") == events.end());
    // Moves the dragon's right edge to -0.9 + 0.5 = -0.4, past the tower's left face at -0.5.
    dragon.transform.localPosition = Vector3(-0.9f, 0, 0);
    Frame();
    EXPECT_THAT(events, ::testing::Contains("Dragon:Collision:Tower1:Tower"));
    // The tile stream recycles a static tower by moving its object; the body follows.
    GameObject* tower = GameObject::Find("Tower1");
    tower->transform.localPosition = Vector3(20, 0, 0);
    world().SyncTransforms();
    std::array<Collider2D*, 2> hits{};
    EXPECT_EQ(world().OverlapPoint({20, 0}, hits), 1);
    EXPECT_EQ(world().OverlapPoint({0, 0}, hits), 0);
}

TEST_F(PhysicsTest, ABodyThatIgnoresContactsIsNeverPushed) {
    for (bool responds : {false, true}) {
        Restart();
        GameObject& dragon = Dragon({0, 0});
        dragon.GetComponent<Rigidbody2D>()->SetRespondsToContacts(responds);
        // The left face is at 0.8 - 0.5 = 0.3, so the dragon's edge at 0.5 starts 0.2 deep.
        Box("Tower1", "Tower", {0.8f, 0});
        for (int i = 0; i < 10; ++i) Frame();
        if (responds)
            EXPECT_LT(dragon.transform.position().x, -0.05f) << "pushed out of the tower";
        else
            EXPECT_EQ(dragon.transform.position(), Vector3(0.0f)) << "stays where its controller put it";
    }
}

TEST_F(PhysicsTest, ShapesFollowTheObjectsScale) {
    GameObject& dragon = GameObject::Create("Dragon");
    dragon.AddComponent<CircleCollider2D>(0.5f);
    std::array<Collider2D*, 1> hits{};
    EXPECT_EQ(world().OverlapPoint({1.2f, 0}, hits), 0);
    // The radius becomes 0.5 * 3 = 1.5, which now covers the point at 1.2.
    dragon.transform.localScale = Vector3(3.0f);  // a giant-size power-up
    world().SyncTransforms();
    EXPECT_EQ(world().OverlapPoint({1.2f, 0}, hits), 1);
}

TEST_F(PhysicsTest, BodiesGoAwayWithTheirLastComponent) {
    GameObject& a = Box("A", "Tower", {0, 0});
    GameObject& b = Dragon({5, 0});
    // The box has no Rigidbody2D, yet its collider alone gives it a body.
    EXPECT_EQ(world().bodyCount(), 2);
    Object::Destroy(&a);
    b.GetComponent<Collider2D>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(world().bodyCount(), 1) << "the dragon's rigidbody keeps its body";
    // No frame follows: the body must be gone as soon as its last component is disabled.
    b.GetComponent<Rigidbody2D>()->SetEnabled(false);
    EXPECT_EQ(world().bodyCount(), 0);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, AScaleShakeInsideATriggerDoesNotEnterItAgain) {
    GameObject& dragon = Dragon({0, 0});
    GameObject& portal = Box("Portal", "Portal", {0, 0}, {3, 3});
    portal.GetComponent<Collider2D>()->SetTrigger(true);
    auto entries = [] { return std::count(events.begin(), events.end(), "Dragon:Trigger:Portal"); };
    Logger::TakeRecent();
    // Even at 1.015 the circle stays deep inside the 3 x 3 portal, so resizing it must not count
    // as leaving and entering.
    for (float s : {1.0f, 1.015f, 0.985f, 1.01f, 1.0f}) {
        dragon.transform.localScale = Vector3(s);
        Frame();
    }
    EXPECT_EQ(entries(), 1);
    dragon.transform.localScale = Vector3(0.0f);  // shrunk to nothing: out of the world, silently
    Frame();
    dragon.transform.localScale = Vector3(1.0f);
    Frame();
    EXPECT_EQ(entries(), 2);
    EXPECT_TRUE(Logger::TakeRecent().empty());
}

}  // namespace
}  // namespace physics_test
