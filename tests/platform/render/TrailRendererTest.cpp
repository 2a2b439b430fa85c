/*
 * Drives a trail through whole runtime frames and checks when points are added and when they go. A
 * new point depends on the distance moved since the last one, its removal on its age in game time.
 * Each test moves the object before the frame runs, so the trail sees the new place in that same
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TrailTest : public ::testing::Test {
protected:
    void MoveAndFrame(float x) {
        go.transform.localPosition = {x, 0, 0};
        rt.Frame(kFrame);
    }
    // Members are built in this order: the runtime comes first, then the object, then the trail
    // that is added to it.
    Runtime rt;
    GameObject& go = GameObject::Create("Trail");
    TrailRenderer& trail = go.AddComponent<TrailRenderer>();
};

TEST_F(TrailTest, PointIsDroppedOnlyAfterMovingTheMinimumDistance) {
    struct Case {
        const char* what;
        float step;  // per frame
        float minVertexDistance;
        int frames;
        int expected;
    };
    // With steps of 0.05 and a minimum of 0.09, points fall at frames 0, 2, 4, 6 and 8: five in
    // ten frames. The first frame after Clear counts even without movement.
    const Case cases[] = {
        {"standing still keeps one point", 0.0f, 0.1f, 10, 1},
        {"half the distance per frame: every other frame", 0.05f, 0.09f, 10, 5},
        {"more than the distance: every frame", 0.2f, 0.1f, 10, 10},
        {"zero distance: every frame that moves", 0.01f, 0.0f, 10, 10},
    };
    for (const Case& c : cases) {
        trail.Clear();
        // Far longer than the ten frames last, so no point ages away and the count depends on
        // distance alone.
        trail.time = 100.0f;
        trail.minVertexDistance = c.minVertexDistance;
        for (int i = 0; i < c.frames; ++i) MoveAndFrame(c.step * float(i));
        EXPECT_EQ(trail.positionCount(), c.expected) << c.what;
    }
}

TEST_F(TrailTest, PointsOlderThanTheLifetimeAreDropped) {
    trail.time = 0.5f;
    trail.minVertexDistance = 0.0f;
    for (int i = 0; i < 90; ++i) MoveAndFrame(float(i));
    // The oldest point left was dropped at most 0.5 s (30 frames) ago.
    ASSERT_GT(trail.positionCount(), 0);
    // The last point is at x = 89 and x grows by one a frame, so 30 frames of life leave the
    // oldest at 59 or 60.
    EXPECT_GE(trail.GetPosition(0).x, 89.0f - 30.0f);
    EXPECT_LE(trail.GetPosition(0).x, 89.0f - 29.0f);
    EXPECT_FLOAT_EQ(trail.GetPosition(trail.positionCount() - 1).x, 89.0f) << "newest last";
}

TEST_F(TrailTest, StoppedEmittingTheTrailFadesAwayAndClearEmptiesIt) {
    trail.time = 0.25f;
    trail.minVertexDistance = 0.0f;
    for (int i = 0; i < 10; ++i) MoveAndFrame(float(i));
    trail.emitting = false;
    MoveAndFrame(50.0f);
    const int left = trail.positionCount();
    EXPECT_GT(left, 0);
    EXPECT_NE(trail.GetPosition(left - 1).x, 50.0f) << "no point while not emitting";
    // The lifetime of 0.25 s is 15 frames; these 20 outlast it even for the newest point.
    for (int i = 0; i < 20; ++i) MoveAndFrame(60.0f + float(i));
    EXPECT_EQ(trail.positionCount(), 0);

    trail.emitting = true;
    for (int i = 0; i < 5; ++i) MoveAndFrame(float(i));
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailTest, PointsDoNotAgeWhileTheGameIsPaused) {
    trail.time = 0.1f;
    trail.minVertexDistance = 0.0f;
    MoveAndFrame(0.0f);
    Time::SetTimeScale(0.0f);
    // Sixty frames would be a full second, ten times the lifetime, if points aged in real time.
    for (int i = 0; i < 60; ++i) rt.Frame(kFrame);
    EXPECT_EQ(trail.positionCount(), 1);
}

}  // namespace
