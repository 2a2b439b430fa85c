/*
 * Tests shake and punch motion at two levels: as tweens acting on a transform, and as the bare
 * sampling code beneath them. The tween tests start a motion from a fixed pose, step frames and
 * measure the offset from that pose, which has to stay bounded and end at zero. The direct tests
 * sample by normalized time from 0 to 1, without a running tween. Shakes draw on the seeded random
 * stream, so a test that needs a repeatable path sets the seed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/PunchMotion.h"
#include "platform/tween/ShakeMotion.h"
#include "platform/tween/TransformTween.h"
#include "TweenFixture.h"

namespace {

enum class Kind { ShakePosition, ShakeRotation, ShakeScale, PunchPosition, PunchRotation, PunchScale };

// None of these is a zero or identity pose, so a motion that returned to the origin instead of its
// own start would be caught.
const Vector3 kStartPos(1, 2, 3), kStartScale(2, 2, 2);
const Quaternion kStartRot = Math::Euler(0, 0, 30);

class ShakePunch : public TweenFixture {
protected:
    ShakePunch() { Time::SetFixedStep(true); }

    // Puts the whole pose back before starting, so one object can serve many cases. Shakes take
    // the duration before the amount and punches take them the other way round.
    Tween Start(Kind kind, Vector3 amount, float duration = 1.0f) {
        Transform& t = go.transform;
        t.localPosition = kStartPos;
        t.localRotation = kStartRot;
        t.localScale = kStartScale;
        switch (kind) {
            case Kind::ShakePosition:
                return TransformTween::ShakePosition(t, duration, amount, 10, 90);
            case Kind::ShakeRotation:
                return TransformTween::ShakeRotation(t, duration, amount, 10, 90);
            case Kind::ShakeScale:
                return TransformTween::ShakeScale(t, duration, amount, 10, 90);
            case Kind::PunchPosition:
                return TransformTween::PunchPosition(t, amount, duration, 10, 1);
            case Kind::PunchRotation:
                return TransformTween::PunchRotation(t, amount, duration, 10, 1);
            case Kind::PunchScale:
                return TransformTween::PunchScale(t, amount, duration, 10, 1);
        }
        return {};
    }
    // The current offset from the start: per axis for vectors, Euler-free angle for rotation.
    Vector3 Offset(Kind kind) const {
        const Transform& t = go.transform;
        switch (kind) {
            case Kind::ShakePosition:
            case Kind::PunchPosition:
                return t.localPosition - kStartPos;
            case Kind::ShakeScale:
            case Kind::PunchScale:
                return t.localScale - kStartScale;
            default:
                // The angle goes into x alone, so a rotation's bound must be built the same way,
                // with the other axes at 0.
                return Vector3(Math::Angle(kStartRot, t.localRotation), 0, 0);
        }
    }
    static bool IsRotation(Kind k) { return k == Kind::ShakeRotation || k == Kind::PunchRotation; }

    GameObject& go = GameObject::Create("Shaken");
};

TEST_F(ShakePunch, StaysWithinItsStrengthMovesAndReturnsToTheStart) {
    struct Case {
        Kind kind;
        Vector3 amount;
    };
    const Case cases[] = {
        {Kind::ShakePosition, {0.5f, 0.5f, 0.0f}},  {Kind::ShakePosition, {0.3f, 0.2f, 0.1f}},
        {Kind::ShakeRotation, {0.0f, 0.0f, 20.0f}}, {Kind::ShakeScale, {0.1f, 0.1f, 0.1f}},
        {Kind::PunchPosition, {0.0f, 1.0f, 0.0f}},  {Kind::PunchRotation, {0.0f, 0.0f, 45.0f}},
        {Kind::PunchScale, {0.15f, 0.15f, 0.15f}},
    };
    for (const Case& c : cases) {
        // The case's position in the array, used to label failures.
        const int index = int(&c - cases);
        Tween t = Start(c.kind, c.amount);
        Vector3 largest(0.0f);
        for (int f = 0; f < 60 && t.IsActive(); ++f) {
            Frames(1);
            // Keeps the largest offset seen on each axis, whatever its sign.
            largest = glm::max(largest, glm::abs(Offset(c.kind)));
        }
        // Gives the tween a little time past its 60 frames, since the first frame only starts it.
        Frames(2);
        EXPECT_FALSE(t.IsActive()) << index;
        // A rotation is measured as one angle, so its limit is the length of the amount, such as
        // 20 for (0, 0, 20).
        Vector3 bound = IsRotation(c.kind) ? Vector3(glm::length(c.amount), 0, 0) : glm::abs(c.amount);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(largest[axis], bound[axis] + 1e-3f) << index << " axis " << axis;
            if (bound[axis] > 0) {
                // Guards against a motion that hardly moves: with a strength of 0.5 the axis must
                // pass 0.15. An axis with strength 0 is skipped here but still held to the upper
                // limit.
                EXPECT_GT(largest[axis], bound[axis] * 0.3f) << index << " axis " << axis;
            }
        }
        EXPECT_LT(glm::length(go.transform.localPosition - kStartPos), 1e-5f) << index;
        EXPECT_LT(glm::length(go.transform.localScale - kStartScale), 1e-5f) << index;
        EXPECT_LT(Math::Angle(go.transform.localRotation, kStartRot), 0.05f) << index;
    }
}

TEST_F(ShakePunch, CompletingOrKillingWithCompleteReturnsToTheStart) {
    for (Kind k : {Kind::ShakePosition, Kind::PunchScale}) {
        Start(k, Vector3(0.5f)).SetId("Shake");
        Frames(10);
        EXPECT_GT(glm::length(Offset(k)), 1e-3f);
        // The result is the number of tweens completed. It is 1 in both rounds because the earlier
        // tween no longer answers to the id.
        EXPECT_EQ(tweens().Complete("Shake"), 1);
        EXPECT_LT(glm::length(Offset(k)), 1e-6f);
    }
}

TEST_F(ShakePunch, PunchReachesItsFullSizeFirst) {
    Start(Kind::PunchPosition, Vector3(0, 1, 0), 1.1f);  // 11 swings of 0.1 s: the peak at 0.1 s
    // The first frame starts the tween and the other six advance it by 6/60 = 0.1 s, right onto
    // the peak.
    Frames(7);
    EXPECT_NEAR(Offset(Kind::PunchPosition).y, 1.0f, 1e-3f);
}

std::vector<float> ShakePath(uint64_t seed) {
    // Each path gets a runtime of its own and sets the seed before the tween is made, so two calls
    // with one seed begin alike.
    Runtime rt;
    Random::InitState(seed);
    GameObject& tail = GameObject::Create("Tail");
    TransformTween::ShakePosition(tail.transform, 2.5f, Vector3(0, 0.25f, 0), 3, 90);
    std::vector<float> ys;
    for (int f = 0; f < 30; ++f) {
        rt.Frame(0.1);
        // Compared exactly: an axis with strength 0 must get no movement at all, not even rounding
        // noise.
        EXPECT_EQ(tail.transform.localPosition.x, 0.0f);
        EXPECT_EQ(tail.transform.localPosition.z, 0.0f);
        ys.push_back(tail.transform.localPosition.y);
    }
    return ys;
}

TEST(Shake, SameSeedReplaysTheSamePathAndAFlatAxisStaysStill) {
    EXPECT_EQ(ShakePath(5), ShakePath(5));
    EXPECT_NE(ShakePath(5), ShakePath(6));
}

TEST(Shake, SwingsAlternateAndFadeOut) {
    Random::InitState(99);
    ShakeMotion m;
    m.Begin(Vector3(1, 1, 0), 2.0f, 10, 60, true);
    // 10 swings per second for 2 s make 20.
    ASSERT_EQ(m.swings(), 20);
    std::vector<Vector3> peaks;
    // Sampling at k/20 lands on the end of each swing, where the offset is a peak.
    for (int k = 1; k <= 20; ++k) peaks.push_back(m.Sample(float(k) / 20.0f));
    // The last peak is left out because it is exactly zero, so its dot product could not be
    // negative.
    for (size_t k = 1; k + 1 < peaks.size(); ++k) {
        // With at most 60 degrees of turn every swing heads back across the start.
        EXPECT_LT(glm::dot(peaks[k], peaks[k - 1]), 0.0f) << k;
        EXPECT_LT(glm::length(peaks[k]), glm::length(peaks[k - 1]) + 1e-6f) << "fading, swing " << k;
    }
    EXPECT_EQ(peaks.back(), Vector3(0.0f));
}

TEST(Shake, SwingCountFollowsVibratoAndDuration) {
    struct Case {
        int vibrato;
        float duration;
        int swings;
    };
    // 3 x 2.5 = 7.5 gives 8 swings, while products below 2, such as 0.75, 0.35 and 0, are raised
    // to 2.
    for (Case c : {Case{3, 2.5f, 8}, Case{3, 0.25f, 2}, Case{10, 1.0f, 10}, Case{1, 0.35f, 2}, Case{0, 5.0f, 2}}) {
        ShakeMotion m;
        m.Begin(Vector3(1.0f), c.duration, c.vibrato, 90, true);
        EXPECT_EQ(m.swings(), c.swings) << c.vibrato << " x " << c.duration;
    }
}

TEST(Punch, SwingsShrinkAndElasticityScalesTheFarSide) {
    struct Case {
        float t;
        int vibrato;
        float elasticity;
        float expected;
    };
    // A vibrato of 10 makes 11 swings, with peaks at multiples of 1/11. At 2/11 the far side
    // reaches -0.9, which elasticity 0.5 turns into -0.45 and elasticity 0 into nothing, while the
    // near side at 3/11 keeps its 0.8. Halfway between the first two peaks the value is (1 - 0.9)
    // / 2 = 0.05.
    const Case cases[] = {
        {0.0f, 10, 1, 0},
        {1.0f, 10, 1, 0},
        {1.0f / 11, 10, 1, 1},
        {2.0f / 11, 10, 1, -0.9f},
        {2.0f / 11, 10, 0.5f, -0.45f},
        {2.0f / 11, 10, 0, 0},
        {3.0f / 11, 10, 0, 0.8f},
        {0.5f, 1, 1, 1},
        {1.5f / 11, 10, 1, 0.05f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PunchMotion::Factor(c.t, c.vibrato, c.elasticity), c.expected, 1e-4f)
            << c.t << " " << c.vibrato << " " << c.elasticity;
}

}  // namespace
