/*
 * Checks where elements end up on a 1080 by 1920 canvas. Anchors, pivot, size, position, scale and
 * rotation go in with y pointing up, and canvasRect() returns canvas pixels with y pointing down.
 * The table covers single elements directly under the canvas. The fixture tests add nesting, hit
 * testing, and agreement between the direct computation and the canvas walk.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// Anchors and pivot are fractions of a rectangle, with (0, 0) at the bottom left and (1, 1) at the
// top right.
struct RectCase {
    std::string name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    float scale = 1.0f;
    float rotation = 0.0f;  // degrees about z
    CanvasRect expected;    // canvas pixels, y down
};
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectTransformTable : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformTable, CanvasRectFollowsAnchorsPivotAndTransform) {
    const RectCase& c = GetParam();
    Runtime rt;
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    RectTransform& e = RectTransform::Create("E", &root.transform);
    e.anchorMin = c.anchorMin;
    e.anchorMax = c.anchorMax;
    e.pivot = c.pivot;
    // Added to the span between the anchors, so it is the full size only where they coincide.
    // Stretched over the canvas, -40 gives 1080 - 40 = 1040 in width, a margin of 20 on each side.
    e.sizeDelta = c.size;
    e.SetAnchoredPosition(c.position);
    // Scale and rotation act about the pivot: 100 by 100 at double scale around the centre (540,
    // 960) starts at (440, 860), while a top-left pivot keeps its corner at (0, 0).
    e.transform().localScale = Vector3(c.scale, c.scale, 1.0f);
    e.transform().SetLocalEulerAngles({0.0f, 0.0f, c.rotation});

    // For a turned element this is the upright box around it: 200 by 100 after a quarter turn
    // becomes 100 by 200.
    CanvasRect r = e.canvasRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformTable,
    ::testing::Values(
        RectCase{"CentredPoint", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, 1, 0, {440, 910, 200, 100}},
        // y up: a negative anchored y moves the element down the screen.
        RectCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, 1, 0, {10, 20, 200, 100}},
        RectCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50}, 1, 0, {980, 1870, 100, 50}},
        RectCase{"RaisedFromBottom", {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 30}, {100, 50}, 1, 0, {490, 1840, 100, 50}},
        RectCase{"StretchWithMargins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, 1, 0, {20, 20, 1040, 1880}},
        RectCase{"TopBand", {0, 1}, {1, 1}, {.5f, 1}, {0, -30}, {0, 150}, 1, 0, {0, 30, 1080, 150}},
        RectCase{
            "ScaledAboutPivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, 2, 0, {440, 860, 200, 200}},
        RectCase{"ScaledAboutCorner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100}, 2, 0, {0, 0, 200, 200}},
        RectCase{"QuarterTurn", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, 1, 90, {490, 860, 100, 200}}),
    [](const auto& info) { return info.param.name; });

class RectTransformTest : public ::testing::Test {
protected:
    // Comes first so that the runtime exists before the objects below are created and is destroyed
    // after these members.
    Runtime rt;
    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
};

TEST_F(RectTransformTest, ChildIsPlacedInItsParentsRect) {
    RectTransform& parent = RectTransform::Create("Parent", &root.transform);
    parent.sizeDelta = {400, 400};  // centred: canvas 340..740 x 760..1160
    RectTransform& child = RectTransform::Create("Child", &parent.transform());
    // The parent's top right corner, canvas (740, 760). With the pivot in the same corner the
    // child reaches 100 pixels to the left and down from there, hence x = 640.
    child.SetAnchor({1, 1});
    child.pivot = {1, 1};
    child.sizeDelta = {100, 100};
    CanvasRect r = child.canvasRect();
    EXPECT_FLOAT_EQ(r.x, 640);
    EXPECT_FLOAT_EQ(r.y, 760);
}

// The parent is centred at (540, 960). The child's offset of 100 to the right turns with it and
// points up, which on a canvas with y down is 960 - 100 = 860.
TEST_F(RectTransformTest, PositiveRotationTurnsCounterClockwiseOnScreen) {
    RectTransform& parent = RectTransform::Create("Parent", &root.transform);
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    RectTransform& child = RectTransform::Create("Child", &parent.transform());
    child.sizeDelta = {10, 10};
    child.SetAnchoredPosition({100, 0});  // to the parent's right before turning
    Vector2 c = child.canvasRect().center();
    EXPECT_NEAR(c.x, 540, 1e-3f);
    EXPECT_NEAR(c.y, 860, 1e-3f) << "right turned a quarter counter-clockwise is up";
}

// Both names read and write the same x and y, without flipping the sign of y, so code may use
// either one.
TEST_F(RectTransformTest, AnchoredPositionIsTheLocalPosition) {
    RectTransform& e = RectTransform::Create("E", &root.transform);
    e.transform().localPosition = {25, -5, 0};
    EXPECT_EQ(e.anchoredPosition(), Vector2(25, -5));
    e.SetAnchoredPosition({-3, 8});
    EXPECT_EQ(e.transform().localPosition, Vector3(-3, 8, 0));
}

TEST_F(RectTransformTest, HitTestFollowsRotation) {
    RectTransform& e = RectTransform::Create("E", &root.transform);
    e.sizeDelta = {400, 20};
    e.transform().SetLocalEulerAngles({0, 0, 90});  // now a tall thin bar
    RectLayout l = e.Layout();
    // Turned, the bar covers about 530..550 by 760..1160. This point is inside only because of the
    // rotation, and the next one would be inside only without it.
    EXPECT_TRUE(l.Contains({540, 800}));
    EXPECT_FALSE(l.Contains({700, 960}));
}

// The canvas walk and canvasRect() reach a layout by different calls and must agree, or an element
// would be placed differently depending on who asks. Uneven scale on the parent with rotation on
// the child makes the order in which transforms are combined matter.
TEST_F(RectTransformTest, LayoutMatchesWhatTheCanvasWalkComputes) {
    RectTransform& a = RectTransform::Create("A", &root.transform);
    a.anchorMin = {0.1f, 0.2f};
    a.anchorMax = {0.9f, 0.6f};
    a.transform().localScale = {0.5f, 1.5f, 1};
    RectTransform& b = RectTransform::Create("B", &a.transform());
    b.pivot = {0.2f, 0.7f};
    b.SetAnchoredPosition({12, -34});
    b.transform().SetLocalEulerAngles({0, 0, 30});
    CanvasRect walked;
    canvas.Walk([&](const UiNode& n) {
        // Compares addresses, so walked is filled in by this very object and not by one of the
        // same name.
        if (&n.object == &b.gameObject()) walked = n.layout.Bounds();
    });
    CanvasRect direct = b.canvasRect();
    EXPECT_NEAR(walked.x, direct.x, 1e-3f);
    EXPECT_NEAR(walked.y, direct.y, 1e-3f);
    EXPECT_NEAR(walked.width, direct.width, 1e-3f);
    EXPECT_NEAR(walked.height, direct.height, 1e-3f);
}

}  // namespace
