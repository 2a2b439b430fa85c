/*
 * Checks the mapping between world units and the 1080 x 1920 canvas, first as plain functions on a
 * view, then through a camera in a running scene. The scene tests set up a target or a transform,
 * step frames where the camera has to follow, and compare the resulting view. They also cover
 * which camera counts as the main one when several exist or none is left.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

namespace {

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

TEST(CameraMath, WorldToCanvasAndBack) {
    struct Case {
        const char* what;
        CameraView view;
        Vector2 world, canvas;
    };
    // Size is half the canvas height in world units, so size 5 gives 1920 / 10 = 192 px per unit.
    // With the camera at (3, -2), the point (4, -1) is one unit right and one up: 540 + 192 = 732
    // and 960 - 192 = 768.
    const Case cases[] = {
        {"origin at the centre", {}, {0, 0}, {540, 960}},
        {"size 5: 192 px per unit", {}, {1, 0}, {732, 960}},
        {"world up is canvas up", {}, {0, 5}, {540, 0}},
        {"bottom edge", {}, {0, -5}, {540, 1920}},
        {"left edge", {}, {-2.8125f, 0}, {0, 960}},
        {"camera moved", {{3, -2}, 5, 0}, {3, -2}, {540, 960}},
        {"camera moved, point off centre", {{3, -2}, 5, 0}, {4, -1}, {732, 768}},
        {"smaller size zooms in", {{0, 0}, 2.5f, 0}, {1, 0}, {924, 960}},
        {"rolled 90 degrees: world right points down the screen", {{0, 0}, 5, 90}, {1, 0}, {540, 1152}},
        {"rolled 90 degrees: world up points right", {{0, 0}, 5, 90}, {0, 1}, {732, 960}},
    };
    for (const Case& c : cases) {
        ExpectNear(WorldToCanvas(c.view, c.world), c.canvas, c.what);
        ExpectNear(CanvasToWorld(c.view, c.canvas), c.world, c.what);
    }
}

TEST(CameraMath, TenUnitsFillTheCanvasHeightAtSizeFive) {
    EXPECT_FLOAT_EQ(CameraView{}.PixelsPerUnit() * 10.0f, 1920.0f);
}

class CameraTest : public ::testing::Test {
protected:
    // Declared first, so the runtime exists before the camera object is created.
    Runtime rt;
    GameObject& camObject = GameObject::Create("Camera");
    Camera& cam = camObject.AddComponent<Camera>();
};

TEST_F(CameraTest, FollowsWithOffsetAndShakesOnTop) {
    GameObject& target = GameObject::Create("Target");
    target.transform.localPosition = {4, 1, 0};
    cam.follow = &target;
    cam.followOffset = {1, 0, 0};
    rt.Frame(1.0 / 60);
    ExpectNear(cam.View().position, {5, 1}, "follow plus offset");

    cam.positionShake = {0.5f, -0.25f, 0};
    cam.rotationShake = {0, 0, 10};
    // No frame runs between setting the shake and this check: View adds it when asked, 5 + 0.5 and
    // 1 - 0.25.
    ExpectNear(cam.View().position, {5.5f, 0.75f}, "shake adds to the view");
    EXPECT_NEAR(cam.View().roll, 10.0f, 1e-4f);
    rt.Frame(1.0 / 60);
    ExpectNear(Vector2(cam.transform().position()), {5, 1}, "a shake never moves the follow position");
}

TEST_F(CameraTest, DampedFollowApproachesWithoutOvershoot) {
    GameObject& target = GameObject::Create("Target");
    target.transform.localPosition = {10, 0, 0};
    cam.follow = &target;
    cam.damping = 0.5f;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        rt.Frame(1.0 / 60);
        float x = cam.transform().position().x;
        // Starting from 0, x may never fall back between frames nor pass the target at 10, which
        // rules out a spring-like swing.
        EXPECT_GE(x, last);
        EXPECT_LE(x, 10.0f);
        last = x;
    }
    EXPECT_NEAR(last, 10.0f, 0.05f) << "two seconds close the gap";
}

TEST_F(CameraTest, LockedYTracksHorizontallyOnly) {
    GameObject& target = GameObject::Create("Target");
    target.transform.localPosition = {2, 3, 0};
    cam.follow = &target;
    cam.lockY = true;
    cam.lockedY = -1;
    rt.Frame(1.0 / 60);
    // x comes from the target, while y is lockedY and not the target's 3.
    ExpectNear(cam.View().position, {2, -1}, "locked y");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraAndFallsBackWhenItGoes) {
    EXPECT_EQ(Camera::main(), &cam);
    GameObject& second = GameObject::Create("Second");
    Camera& other = second.AddComponent<Camera>();
    second.transform.localPosition = {7, 0, 0};
    EXPECT_EQ(Camera::main(), &cam);
    // Deactivating takes effect without a frame, whereas the destroyed camera below is checked
    // only after one. The first camera stays inactive, so that leaves none.
    camObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    ExpectNear(Camera::CurrentView().position, {7, 0}, "the remaining camera's view");
    Object::Destroy(&second);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Camera::main(), nullptr);
    ExpectNear(Camera::CurrentView().position, {0, 0}, "no camera: the default view");
}

TEST_F(CameraTest, CanvasPointUnderTheRolledCameraFindsTheWorldPoint) {
    camObject.transform.localPosition = {1, 1, 0};
    camObject.transform.SetLocalEulerAngles({0, 0, 30});
    const Vector3 world{2.5f, -0.5f, 0};
    // A round trip shows only that the two conversions undo each other under an offset and a roll;
    // the table of cases above pins down the directions.
    const Vector3 back = cam.CanvasToWorldPoint(cam.WorldToCanvasPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(cam.View().roll, 30.0f, 1e-3f);
}

}  // namespace
