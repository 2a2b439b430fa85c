/*
 * Checks the easing curves at their ends and at hand-computed points, and checks that curve names
 * survive a round trip through text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

namespace {
// Two of the tests walk this list, so a curve left out of it gets no check of its ends or its
// name.
constexpr Ease kAll[] = {Ease::Linear,   Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic, Ease::InBack, Ease::OutBack, Ease::OutElastic};
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-6f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-6f) << Easing::Name(e);
        // Time outside 0..1 is held at the ends.
        EXPECT_NEAR(Easing::Evaluate(e, -0.5f), 0.0f, 1e-6f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.5f), 1.0f, 1e-6f) << Easing::Name(e);
    }
}

TEST(Ease, ValuesInBetween) {
    // Worked out by hand from the curves' formulas (Back overshoot 1.70158, Elastic period 0.3).
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For InBack at 0.5 the formula t*t*((s+1)*t - s) gives 0.25 * (1.35079 - 1.70158) =
    // -0.0876975. Back and Elastic curves may leave the range 0 to 1 between their ends.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(Ease, NamesParseBackAndUnknownNamesDoNot) {
    for (Ease e : kAll) EXPECT_EQ(Easing::Parse(Easing::Name(e)), e);
    // Parsing is exact: an empty name, a different case and a trailing space are all refused.
    for (const char* bad : {"", "outElastic", "OutSine", "Linear "}) EXPECT_FALSE(Easing::Parse(bad)) << bad;
}
