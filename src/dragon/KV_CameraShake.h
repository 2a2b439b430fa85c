#pragma once
// The three camera shakes of the run: the follow position, the roll, and a punch of the
// orthographic size (a zoom in that springs back). Each restarts rather than stacks: a running
// shake of the same kind is brought to its end before the new one starts.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Camera;

class KV_CameraShake : public Component {
public:
    Ref<Camera> virtualCamera;               ///< found on the same object on creation
    Vector3 positionMask{1.0f, 0.0f, 1.0f};  ///< scales the position shake per axis
    Vector3 rotationMask{0.0f, 0.0f, 1.0f};  ///< scales the rotation shake per axis (z = roll)

    void Awake() override;

    void CameraShakePosition(float duration, float strength);
    void CameraShakeRotation(float duration, float strength);
    /// Zooms in by `strength` and springs back over `duration`; skipped while a power-up's zoom
    /// ("CameraOrthoSize") runs.
    void CameraOrthoShake(float duration, float strength);
    void MediumCameraShake();
    void HeavyCameraShake();
};
