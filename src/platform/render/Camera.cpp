/*
 * Converts points between world and canvas through a CameraView, a snapshot that View() takes of
 * the transform, and moves the transform after the followed object. main_ holds one camera at a
 * time: OnEnable claims it when free and OnDisable hands it on. CurrentView falls back to a
 * default view, so callers need no camera.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

float CameraView::PixelsPerUnit() const {
    return float(Renderer::kCanvasHeight) / (2.0f * std::max(orthographicSize, 1e-4f));
}

// At size 5 and no roll, a point one unit right of and above the view position lands 192 pixels
// right of and above the canvas centre.
Vector2 WorldToCanvas(const CameraView& view, Vector2 world) {
    Vector2 d = world - view.position;
    // The camera rolled counter-clockwise shows the world turned clockwise.
    float c = std::cos(-view.roll * Math::Deg2Rad), s = std::sin(-view.roll * Math::Deg2Rad);
    Vector2 r{d.x * c - d.y * s, d.x * s + d.y * c};
    float ppu = view.PixelsPerUnit();
    return {Renderer::kCanvasWidth * 0.5f + r.x * ppu, Renderer::kCanvasHeight * 0.5f - r.y * ppu};
}

// Undoes WorldToCanvas in reverse order: offset and scale first, then the roll with the opposite
// sign, then the position.
Vector2 CanvasToWorld(const CameraView& view, Vector2 canvas) {
    float ppu = view.PixelsPerUnit();
    Vector2 r{(canvas.x - Renderer::kCanvasWidth * 0.5f) / ppu, (Renderer::kCanvasHeight * 0.5f - canvas.y) / ppu};
    float c = std::cos(view.roll * Math::Deg2Rad), s = std::sin(view.roll * Math::Deg2Rad);
    return view.position + Vector2{r.x * c - r.y * s, r.x * s + r.y * c};
}

Camera* Camera::main() { return main_.Get(); }

CameraView Camera::CurrentView() {
    Camera* cam = main();
    return cam ? cam->View() : CameraView{};
}

CameraView Camera::View() const {
    Vector3 p = transform().position() + positionShake;
    // Roll is the angle of the camera's right axis in the x/y plane.
    Vector3 right = transform().right();
    float roll = std::atan2(right.y, right.x) * Math::Rad2Deg + rotationShake.z;
    return {{p.x, p.y}, orthographicSize, roll};
}

Vector3 Camera::CanvasToWorldPoint(Vector2 canvas) const {
    Vector2 w = CanvasToWorld(View(), canvas);
    return {w.x, w.y, 0.0f};
}

// Callers check follow first. The lock comes after the offset, so it overrides followOffset.y, and
// the camera keeps its own z.
Vector3 Camera::FollowPosition() const {
    Vector3 target = follow->transform.position() + followOffset;
    if (lockY) target.y = lockedY;
    target.z = transform().position().z;
    return target;
}

void Camera::SnapToFollow() {
    if (follow) transform().SetPosition(FollowPosition());
}

void Camera::LateUpdate() {
    if (!follow) return;
    Vector3 target = FollowPosition();
    if (damping <= 0.0f) {
        transform().SetPosition(target);
        return;
    }
    // Exponential approach: independent of the frame rate.
    Vector3 now = transform().position();
    // Over `damping` seconds the factors compound to 1 - e^-3, about 95% of the gap to a resting
    // target.
    float k = 1.0f - std::exp(-3.0f * Time::deltaTime() / damping);
    transform().SetPosition(now + (target - now) * k);
}

void Camera::OnEnable() {
    if (!main_) main_ = this;
}

void Camera::OnDisable() {
    if (main_.Get() != this) return;
    main_ = nullptr;
    // Without another camera main_ stays null.
    for (Camera* other : FindObjectsOfType<Camera>())
        if (other != this) {
            main_ = other;
            break;
        }
}
