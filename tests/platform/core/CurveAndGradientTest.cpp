/*
 * Checks that curves and gradients give exact values on their keys, blend between them, and hold
 * the end values outside their range.
 */
#include <gtest/gtest.h>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Gradient.h"

TEST(AnimationCurve, EvaluatesBetweenKeysAndClampsOutside) {
    AnimationCurve flat = AnimationCurve::Flat({{1, 6}, {0, 2}});  // given out of order on purpose
    struct Case {
        float t;
        float v;
    };
    const Case cases[] = {{-5, 2}, {0, 2}, {0.5f, 4}, {1, 6}, {40, 6}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(flat.Evaluate(c.t), c.v) << c.t;
    // A straight line from 2 to 6 would be at 3 here.
    EXPECT_LT(flat.Evaluate(0.25f), 3.0f) << "flat tangents ease in: slower than a line at the start";

    AnimationCurve line = AnimationCurve::Linear(0, 10, 2, 0);
    // A quarter of the way from 10 at time 0 to 0 at time 2.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 7.5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Flat({{0.3f, 4}}).Evaluate(9), 4.0f);
}

TEST(Gradient, BlendsColourAndAlphaSeparately) {
    Gradient g = Gradient::TwoColor({1, 0, 0, 1}, {0, 0, 1, 1}, 1.0f, 0.0f);
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
    // Alpha comes from the last two arguments: the end colour carries alpha 1, yet the result is
    // 0.
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color(1, 1, 1, 1)) << "no keys: opaque white";
}
