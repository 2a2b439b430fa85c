/*
 * Runs the camera shakes as tweens that write the camera's shake offsets and orthographic size,
 * each filed under its own tween id. The position and rotation shakes share one helper, templated
 * on the offset it writes, and the medium and heavy shakes start both together. Awake must have
 * found the camera; without one no shake starts.
 */
#include "dragon/KV_CameraShake.h"

#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenManager.h"
#include "presentation/KV_TweenIds.h"

namespace {
constexpr int kVibrato = 10;
constexpr float kRandomness = 90.0f;

// A shake of one of the camera's shake offsets; the accessors hold only the camera.
template <Vector3 Camera::*Offset>
void ShakeOffset(Camera& camera, float duration, const Vector3& strength, std::string_view tag) {
    Camera* c = &camera;
    TweenDef def;
    def.kind = TweenDef::Kind::Shake;
    // Tween values have four components, so the offset is padded with a zero here and cut back to
    // three in the setter.
    def.get = [c] { return Vector4(c->*Offset, 0.0f); };
    def.set = [c](const Vector4& v) { c->*Offset = Vector3(v); };
    def.to = Vector4(strength, 0.0f);
    def.duration = duration;
    def.vibrato = kVibrato;
    def.randomness = kRandomness;
    def.fadeOut = true;
    Tween::Make(std::move(def)).SetTarget(camera).SetId(tag);
}
}  // namespace

void KV_CameraShake::Awake() { virtualCamera = GetComponent<Camera>(); }

// With the default mask a strength of 0.5 becomes (0.5, 0, 0.5), so the view's height is not
// shaken.
void KV_CameraShake::CameraShakePosition(float duration, float strength) {
    TweenManager::Get().Complete(TweenId::CameraShakePosition);
    if (Camera* camera = virtualCamera.Get())
        ShakeOffset<&Camera::positionShake>(*camera, duration, positionMask * strength, TweenId::CameraShakePosition);
}

void KV_CameraShake::CameraShakeRotation(float duration, float strength) {
    TweenManager::Get().Complete(TweenId::CameraShakeRotation);
    if (Camera* camera = virtualCamera.Get())
        ShakeOffset<&Camera::rotationShake>(*camera, duration, rotationMask * strength, TweenId::CameraShakeRotation);
}

void KV_CameraShake::CameraOrthoShake(float duration, float strength) {
    TweenManager& tweens = TweenManager::Get();
    if (tweens.IsTweening(TweenId::CameraOrthoSize)) return;
    // This must come before the size is read. Completing the old punch puts the size back at rest;
    // a size read halfway would become the new resting size, and repeated punches would creep
    // inwards.
    tweens.Complete(TweenId::OrthoSize);
    Camera* camera = virtualCamera.Get();
    if (!camera) return;
    const float size = camera->orthographicSize;
    Camera* c = camera;
    // A size of 5 with strength 0.5 jumps to 4.5, swings around 5 and settles there.
    Tween::Value(size - strength, size, duration, [c](float s) { c->orthographicSize = s; })
        .SetEase(Ease::OutElastic)
        .SetTarget(*camera)
        .SetId(TweenId::OrthoSize);
}

void KV_CameraShake::MediumCameraShake() {
    CameraShakePosition(1.0f, 0.5f);
    CameraShakeRotation(1.0f, 0.5f);
}

void KV_CameraShake::HeavyCameraShake() {
    CameraShakePosition(1.0f, 0.5f);
    CameraShakeRotation(1.0f, 0.5f);
}
