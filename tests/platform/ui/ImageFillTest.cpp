/*
 * Checks the polygon that remains of a partly filled image, for straight and radial fills. Each
 * table row feeds a method, origin, amount and direction to ImageFill::Outline on a 100 by 50
 * rectangle and compares the points one by one. The clamping of the amount stored in an Image is
 * tested separately at the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ImageFill.h"

namespace {

struct FillCase {
    std::string name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool clockwise;
    std::vector<Vector2> outline;  // in the rect (0,0)..(100,50), y up
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFillTable : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTable, OutlineOfTheFilledPart) {
    const FillCase& c = GetParam();
    std::vector<Vector2> out;
    ImageFill::Outline(out, {0, 0}, {100, 50}, c.method, c.origin, c.amount, c.clockwise);
    // Stops here on a different count, since the loop below indexes both lists. Order counts as
    // well: the same polygon begun at another corner fails.
    ASSERT_EQ(out.size(), c.outline.size());
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i].x, c.outline[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(out[i].y, c.outline[i].y, 1e-3f) << "point " << i;
    }
}

using M = FillMethod;
using O = FillOrigin;
// Radial outlines begin at the centre (50, 25), go to the middle of the origin's edge and then
// follow the border in the direction of the sweep. An eighth ends exactly in the corner (100, 50),
// because the angle is scaled to the rectangle; a true 45 degrees would end at (75, 50). A full
// circle is the plain rectangle without the centre, and an amount of zero or less gives no points.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTable,
    ::testing::Values(
        FillCase{"LeftQuarter", M::Horizontal, O::Left, 0.25f, true, {{0, 0}, {25, 0}, {25, 50}, {0, 50}}},
        FillCase{"RightQuarter", M::Horizontal, O::Right, 0.25f, true, {{75, 0}, {100, 0}, {100, 50}, {75, 50}}},
        FillCase{"BottomHalf", M::Vertical, O::Bottom, 0.5f, true, {{0, 0}, {100, 0}, {100, 25}, {0, 25}}},
        FillCase{"TopHalf", M::Vertical, O::Top, 0.5f, true, {{0, 25}, {100, 25}, {100, 50}, {0, 50}}},
        // Clockwise from the top: the top-right quadrant, whatever the rect's proportions.
        FillCase{"RadialQuarterFromTop", M::Radial360, O::Top, 0.25f, true, {{50, 25}, {50, 50}, {100, 50}, {100, 25}}},
        FillCase{"RadialEighthFromTop", M::Radial360, O::Top, 0.125f, true, {{50, 25}, {50, 50}, {100, 50}}},
        FillCase{"RadialHalfFromBottomCounterClockwise",
                 M::Radial360,
                 O::Bottom,
                 0.5f,
                 false,
                 {{50, 25}, {50, 0}, {100, 0}, {100, 50}, {50, 50}}},
        FillCase{"RadialThreeQuartersFromLeft",
                 M::Radial360,
                 O::Left,
                 0.75f,
                 true,
                 {{50, 25}, {0, 25}, {0, 50}, {100, 50}, {100, 0}, {50, 0}}},
        FillCase{"RadialFull", M::Radial360, O::Top, 1.0f, true, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        FillCase{"EmptyDrawsNothing", M::Radial360, O::Top, 0.0f, true, {}},
        FillCase{"AboveOneIsFull", M::Horizontal, O::Left, 1.7f, true, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        FillCase{"BelowZeroIsEmpty", M::Vertical, O::Bottom, -0.2f, true, {}}),
    [](const auto& info) { return info.param.name; });

// The setter stores the clamped amount, so reading it back never gives a value outside 0..1.
TEST(Image, FillAmountIsClampedWhenSet) {
    Image image;
    for (auto [set, expected] : {std::pair{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected) << set;
    }
}

}  // namespace
