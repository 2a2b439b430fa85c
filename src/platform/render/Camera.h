#pragma once
// The world camera: orthographic, looking down the z axis at the x/y plane (x right, y up). Its
// orthographic size is half the visible height in world units, so at the default size 5 the
// canvas's 1920 pixels show 10 units (192 canvas pixels per unit) and its 1080 pixels 5.625 units.
//
// The camera may follow an object: each LateUpdate it moves to the object's position plus
// `followOffset` (smoothed by `damping`). Shakes add `positionShake` and `rotationShake` on top
// when the view is taken, so a shake never drifts the follow position.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

/// What the camera shows: the world point at the canvas centre, the half height in world units,
/// and the roll (degrees, counter-clockwise) of the camera about its view axis.
struct CameraView {
    Vector2 position{0.0f, 0.0f};
    float orthographicSize = 5.0f;
    float roll = 0.0f;

    /// Canvas pixels per world unit.
    float PixelsPerUnit() const;
};

/// World point (x/y plane) to canvas point (origin top-left, y down), and back.
Vector2 WorldToCanvas(const CameraView& view, Vector2 world);
Vector2 CanvasToWorld(const CameraView& view, Vector2 canvas);

class Camera : public Component {
public:
    static constexpr float kDefaultSize = 5.0f;

    float orthographicSize = kDefaultSize;
    /// Followed object (none: the camera stays where its transform is).
    Ref<GameObject> follow;
    Vector3 followOffset{0.0f};
    /// Seconds (game time) to close most of the gap to the follow position; 0 = rigid.
    float damping = 0.0f;
    /// Keeps the camera at `lockedY` while following (a camera that tracks horizontally only).
    bool lockY = false;
    float lockedY = 0.0f;
    /// Shake offsets on top of the position (world units) and rotation (degrees; z = roll).
    Vector3 positionShake{0.0f};
    Vector3 rotationShake{0.0f};
    /// What the canvas is cleared to before each frame while this is the main camera (and
    /// `clearBackground`); otherwise the renderer's own clear colour. Alpha is ignored.
    Color backgroundColor{0.08f, 0.07f, 0.15f, 1.0f};
    bool clearBackground = true;

    /// The first enabled camera (null when none).
    static Camera* main();
    /// The main camera's view, or the default view when there is no camera.
    static CameraView CurrentView();

    CameraView View() const;
    Vector2 WorldToCanvasPoint(const Vector3& world) const { return WorldToCanvas(View(), {world.x, world.y}); }
    Vector3 CanvasToWorldPoint(Vector2 canvas) const;
    /// Moves to the follow position at once (after a teleport or at scene start).
    void SnapToFollow();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vector3 FollowPosition() const;
    static inline Ref<Camera> main_;
};
