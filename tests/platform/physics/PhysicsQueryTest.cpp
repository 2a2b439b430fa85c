/*
 * Checks the world's direct queries (circle and point overlap, closest point, linecast) and the
 * shapes they work on, including concave polygons and shapes that cannot be built. Expected values
 * come from plain geometry on small scenes. Queries write into a buffer owned by the caller and
 * return how many entries they filled, so the buffer's size limits the result. Where a transform
 * is turned after its collider was added, SyncTransforms() runs before the query.
 */
#include <gmock/gmock.h>

#include <array>

#include "PhysicsFixture.h"
#include "platform/log/Log.h"
#include "platform/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, OverlapCircleNeverWritesPastTheBuffer) {
    // Centres run from x = -1.5 to 1.2 in steps of 0.3, all well within the query radius of 5, so
    // the result is the smaller of 10 and the number of slots.
    for (int i = 0; i < 10; ++i) Box("Tower" + std::to_string(i), "Tower", {float(i) * 0.3f - 1.5f, 0}, {0.2f, 0.2f});
    // A marker address that is compared but never dereferenced.
    Collider2D* sentinel = reinterpret_cast<Collider2D*>(uintptr_t(0x5e17));
    struct Case {
        size_t slots;
        int expected;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {4, 4}, {10, 10}, {16, 10}};
    for (const Case& c : cases) {
        // One element more than the largest case of 16 slots, so backing[c.slots] exists in every
        // row and can act as the guard.
        std::array<Collider2D*, 17> backing;
        backing.fill(sentinel);
        int n = world().OverlapCircle({0, 0}, 5.0f, std::span(backing.data(), c.slots));
        EXPECT_EQ(n, c.expected) << c.slots << " slots";
        EXPECT_EQ(backing[c.slots], sentinel) << "the slot after the buffer was written";
        for (int i = 0; i < n; ++i) {
            EXPECT_NE(backing[size_t(i)], sentinel);
            // Every returned collider must occur once among the first n entries.
            EXPECT_EQ(std::count(backing.begin(), backing.begin() + n, backing[size_t(i)]), 1) << "listed twice";
        }
    }
}

TEST_F(PhysicsTest, OverlapCircleTestsTheShapesNotTheirBounds) {
    GameObject& tower = Box("Tower", "Tower", {0, 0}, {2, 2});
    GameObject& portal = Box("Portal", "Portal", {-2.5f, 0});
    portal.GetComponent<Collider2D>()->SetTrigger(true);
    // Four slots for at most two expected hits, so the buffer never cuts a result short.
    std::array<Collider2D*, 4> hits{};
    struct Case {
        Vector2 center;
        float radius;
        ColliderFilter filter;
        int expected;
    };
    static const std::string towerTag[] = {"Tower"};
    // The box's corner is at (1, 1). From (1.6, 1.6) it is 0.6 * sqrt(2) = 0.85 away, beyond the
    // radius of 0.8; from (1.4, 1.4) it is 0.57 away. From (-1.5, 0) the tower's face at -1 and
    // the portal's at -2 are both 0.5 away, within 0.6, and the two filters then each leave out
    // the portal.
    const Case cases[] = {
        {{1.6f, 1.6f}, 0.8f, {}, 0},  // inside the box's corner bounds, outside its corner
        {{1.4f, 1.4f}, 0.8f, {}, 1},  // reaches the corner
        {{-1.5f, 0}, 0.6f, {}, 2},    // between the tower and the portal
        {{-1.5f, 0}, 0.6f, {.includeTriggers = false, .tags = {}}, 1},
        {{-1.5f, 0}, 0.6f, {.includeTriggers = true, .tags = towerTag}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world().OverlapCircle(c.center, c.radius, hits, c.filter), c.expected)
            << "circle at (" << c.center.x << ", " << c.center.y << ") r " << c.radius;
    tower.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(world().OverlapCircle({0, 0}, 0.5f, hits), 0) << "a disabled collider is not found";
}

TEST_F(PhysicsTest, ClosestPointOfACollider) {
    GameObject& box = Box("Box", "Tower", {0, 0}, {2, 2});
    GameObject& turned = Box("Turned", "Tower", {10, 0}, {2, 2});
    turned.transform.SetLocalEulerAngles({0, 0, 45});
    GameObject& ball = GameObject::Create("Ball");
    ball.transform.localPosition = Vector3(5, 0, 0);
    ball.AddComponent<CircleCollider2D>(1.0f);
    // The rotation was set after the collider was added, so the shape has to be brought up to date
    // before it is queried.
    world().SyncTransforms();
    struct Case {
        GameObject* object;
        Vector2 point;
        Vector2 expected;
    };
    const float d = std::sqrt(2.0f);
    // Outside points land on the outline and inside points come back unchanged. The turned square
    // has half a diagonal of sqrt(2), so its right corner is at 10 + sqrt(2).
    const Case cases[] = {
        {&box, {3, 0}, {1, 0}},  {&box, {3, 3}, {1, 1}},        {&box, {0.2f, 0.1f}, {0.2f, 0.1f}},
        {&ball, {5, 3}, {5, 1}}, {&ball, {5.2f, 0}, {5.2f, 0}}, {&turned, {13, 0}, {10 + d, 0}},
    };
    for (const Case& c : cases) {
        Vector2 p = world().ClosestPoint(*c.object->GetComponent<Collider2D>(), c.point);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.object->name << " from (" << c.point.x << ", " << c.point.y << ")";
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.object->name << " from (" << c.point.x << ", " << c.point.y << ")";
    }
    box.GetComponent<Collider2D>()->SetEnabled(false);
    // With its collider disabled the box has no shape to measure, and the query point itself comes
    // back instead of (1, 0).
    EXPECT_EQ(world().ClosestPoint(*box.GetComponent<Collider2D>(), {3, 0}), Vector2(3, 0));
}

TEST_F(PhysicsTest, LinecastFindsTheNearestColliderEntered) {
    GameObject& near = Box("Near", "Tower", {2, 0});
    Box("Far", "Tower", {5, 0});
    RaycastHit2D hit;
    ASSERT_TRUE(world().Linecast({0, 0}, {10, 0}, hit));
    EXPECT_EQ(hit.collider, near.GetComponent<Collider2D>());
    // The near box's left face is at 2 - 0.5 = 1.5, and 1.5 of the segment's length of 10 gives
    // the fraction 0.15.
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-4f);
    EXPECT_FALSE(world().Linecast({2, 0}, {2.2f, 0}, hit)) << "a segment that starts inside enters nothing";
    EXPECT_FALSE(world().Linecast({0, 3}, {10, 3}, hit));
}

TEST_F(PhysicsTest, PolygonOutlinesConvexOrNot) {
    // An L: the notch at the upper right is outside.
    GameObject& l = GameObject::Create("L");
    l.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    GameObject& tri = GameObject::Create("Tri");
    tri.transform.localPosition = Vector3(5, 0, 0);
    tri.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {0, 2}, {2, 0}});  // clockwise is fine
    std::array<Collider2D*, 2> hits{};
    struct Case {
        Vector2 point;
        int expected;
    };
    // The last two points belong to the triangle moved to x = 5. Locally they are (0.5, 0.5),
    // inside the slanted edge x + y = 2, and (1.5, 1.5), outside it.
    const Case cases[] = {{{0.5f, 0.5f}, 1}, {{1.5f, 0.5f}, 1}, {{0.5f, 1.5f}, 1},
                          {{1.5f, 1.5f}, 0}, {{5.5f, 0.5f}, 1}, {{6.5f, 1.5f}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(world().OverlapPoint(c.point, hits), c.expected) << "(" << c.point.x << ", " << c.point.y << ")";
}

// The notch's edges lie at x = 1 and y = 1, both 0.5 from the dragon's centre and within its
// radius of 0.6. However the outline is represented inside the world, the pair must count as a
// single contact.
TEST_F(PhysicsTest, ConcaveOutlineMakesOneContact) {
    Dragon({1.5f, 1.5f}, 0.6f);  // touches both arms of the L at once
    GameObject& l = GameObject::Create("L");
    l.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    Frame();
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.starts_with("Dragon:Collision:L"); }),
              1);
}

// A shape that cannot be built leaves its component on the object but outside the world, and logs
// exactly one line that gives the reason and the object's name.
TEST_F(PhysicsTest, BadShapesAreReportedAndLeftOut) {
    struct Case {
        std::function<void(GameObject&)> add;
        std::string logged;
    };
    const Case cases[] = {
        {[](GameObject& g) {
             g.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 1}});
         },
         "2 points"},
        {[](GameObject& g) {
             g.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}});
         },
         "no area"},
        {[](GameObject& g) { g.AddComponent<BoxCollider2D>(Vector2(0, 1)); }, "no area"},
        {[](GameObject& g) { g.AddComponent<CircleCollider2D>(-1.0f); }, "no area"},
    };
    for (const Case& c : cases) {
        Restart();
        // Drops earlier lines, so the count below covers this shape alone.
        Logger::TakeRecent();
        GameObject& go = GameObject::Create("Broken");
        c.add(go);
        EXPECT_FALSE(go.GetComponent<Collider2D>()->isInWorld());
        auto lines = Logger::TakeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], ::testing::HasSubstr(c.logged));
        EXPECT_THAT(lines[0], ::testing::HasSubstr("'Broken'"));
    }
}

}  // namespace
}  // namespace physics_test
