/*
 * Drives a ScrollRect with queued pointer and wheel input, one frame per event, and with its
 * setters, then reads where the content ended up. The content is a child of the view, and its
 * canvas top and the normalized position are the two main readings. With y growing downwards, the
 * top is 0 at the start of the list and -2000 at its end, while the normalized position runs from
 * 1 to 0. The fixed time step is a static setting, so it is switched on before a test and off
 * again after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "UiFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace {

// A 1000 px tall view at the top of the canvas over 3000 px of content: 2000 px to scroll.
class ScrollRectTest : public UiFixture {
protected:
    // Members initialize in the order written: the view has to exist before the ScrollRect is
    // added to its object and before the content is parented to it.
    Image& viewImage = Panel("View", 0, 0, 1080, 1000);
    ScrollRect& scroll = viewImage.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", 0, 0, 1080, 3000, &viewImage.transform());

    void SetUp() override {
        scroll.content = &content;
        Time::SetFixedStep(true);
    }
    void TearDown() override { Time::SetFixedStep(false); }
    float top() const { return content.canvasRect().y; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// A finger drag from y0 to y1 in steps, released at y1.
    void Drag(float y0, float y1, int steps = 10) {
        Down({540, y0});
        MoveTo({540, y0 + (y1 > y0 ? 20.0f : -20.0f)});  // past the drag threshold
        // The steps start from the point already reached, so the finger never jumps back.
        // Drag(900, 300, 6) moves to 880 first, then in six moves of about 96.7 px to 300, where
        // the finger is lifted.
        float from = y0 + (y1 > y0 ? 20.0f : -20.0f);
        for (int i = 1; i <= steps; ++i) MoveTo({540, from + (y1 - from) * float(i) / float(steps)});
        Up({540, y1});
    }
};

struct PositionCase {
    const char* name;
    // The expected top is -(1 - value) * 2000: a value of 0.25 leaves three quarters of the range
    // above the view, which gives -1500.
    float set, value, top;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class ScrollRectPositions : public ScrollRectTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(ScrollRectPositions, NormalizedPositionPlacesTheContent) {
    scroll.SetVerticalNormalizedPosition(GetParam().set);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), GetParam().value, 1e-4f);
    EXPECT_NEAR(top(), GetParam().top, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollRectPositions,
                         ::testing::Values(PositionCase{"Top", 1.0f, 1.0f, 0.0f},
                                           PositionCase{"Bottom", 0.0f, 0.0f, -2000.0f},
                                           PositionCase{"Quarter", 0.25f, 0.25f, -1500.0f},
                                           PositionCase{"AboveOneClamps", 1.7f, 1.0f, 0.0f},
                                           PositionCase{"BelowZeroClamps", -0.3f, 0.0f, -2000.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollRectTest, StartsAtTheTop) { EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f); }

TEST_F(ScrollRectTest, PullingPastTheTopStretchesLessThanTheFingerAndSpringsBack) {
    Down({540, 200});
    MoveTo({540, 220});
    MoveTo({540, 620});  // 400 px down past the top
    EXPECT_TRUE(scroll.isDragging());
    EXPECT_GT(top(), 50.0f);
    EXPECT_LT(top(), 300.0f) << "rubber band: less than the finger moved";
    EXPECT_GT(scroll.verticalNormalizedPosition(), 1.0f);
    Up({540, 620});
    // One second of frames for the spring. The checks after it are for exactly 0 and 1, so the
    // content has to land on the end and not just come near it.
    Frames(60);
    EXPECT_FLOAT_EQ(top(), 0.0f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ClampedMovementNeverLeavesTheEnds) {
    scroll.movementType = MovementType::Clamped;
    Down({540, 200});
    MoveTo({540, 220});
    MoveTo({540, 620});
    EXPECT_FLOAT_EQ(top(), 0.0f);
    Up({540, 620});
    // From the bottom an upward drag has no room left, so the same test covers the other end too.
    scroll.SetVerticalNormalizedPosition(0.0f);
    Drag(900, 100);  // push further down the list than it goes
    Frames(120);
    EXPECT_FLOAT_EQ(top(), -2000.0f);
}

TEST_F(ScrollRectTest, AFlingKeepsGlidingThenStopsWithinTheEnds) {
    Drag(900, 300, 6);  // quick upward flick
    float afterRelease = top();
    Frames(5);
    EXPECT_LT(top(), afterRelease) << "inertia carries it on";
    Frames(600);
    EXPECT_FLOAT_EQ(scroll.velocity(), 0.0f);
    // Where the glide ends depends on the ScrollRect's own slowing down, so the test asks only
    // that it lies within the range.
    float v = scroll.verticalNormalizedPosition();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsOnRelease) {
    scroll.inertia = false;
    Drag(900, 300, 6);
    float afterRelease = top();
    Frames(10);
    EXPECT_FLOAT_EQ(top(), afterRelease);
}

TEST_F(ScrollRectTest, ShortContentRestsAtTheTop) {
    // 400 px of content in a 1000 px view leaves no distance to scroll, so no ratio can be formed
    // and the position is expected to read 1.
    content.sizeDelta.y = 400;
    Drag(300, 800);
    Frames(60);
    EXPECT_FLOAT_EQ(top(), 0.0f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ScrollbarValueIsTheClampedPosition) {
    Scrollbar& bar = Element("Bar", 1060, 0, 20, 1000).gameObject().AddComponent<Scrollbar>();
    bar.scrollRect = &scroll;
    bar.SetValue(0.5f);
    EXPECT_NEAR(top(), -1000.0f, 1e-2f);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    Down({540, 200});
    MoveTo({540, 220});
    MoveTo({540, 2200});  // far past the top
    EXPECT_GT(scroll.verticalNormalizedPosition(), 1.0f);
    // The two readings differ at the same moment: the ScrollRect reports the stretch as more than
    // 1, the bar cuts it to 1.
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    Up({540, 2200});
}

TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsAndStopsAtTheEnds) {
    scroll.wheelStep = 300;
    // Content top after each wheel turn over the view (negative steps scroll towards the bottom).
    const std::pair<float, float> turns[] = {{-2, -600}, {-5, -2000}, {-1, -2000}, {1, -1700}, {10, 0}};
    // The turns build on each other at 300 px a step: -2 gives -600, -5 would reach -2100 but
    // stops at -2000, and 1 comes back to -1700.
    for (auto [steps, expectedTop] : turns) {
        Input::QueuePointerMove({540, 500});
        Input::QueueWheel(steps);
        Frame();
        EXPECT_NEAR(top(), expectedTop, 0.5f) << steps;
    }
    // The content rests at 0 here, so three steps that did reach it would show as -900.
    Input::QueuePointerMove({540, 1500});  // below the view: nothing there scrolls
    Input::QueueWheel(-3);
    Frame();
    EXPECT_NEAR(top(), 0.0f, 0.5f);
}

}  // namespace
