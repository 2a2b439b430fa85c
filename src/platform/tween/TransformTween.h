#pragma once
// Tweens of a Transform's position, rotation and scale. Each is tied to the transform
// (SetTarget), so it dies with its GameObject and TweenManager::Kill/Complete find it by the
// transform or by its GameObject. Rotations take Euler angles in degrees and turn the shortest way.

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class GameObject;
class Transform;

class TransformTween {
public:
    // ---- position ---------------------------------------------------------------------------------
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);

    // ---- rotation ---------------------------------------------------------------------------------
    static Tween Rotate(Transform& t, Vector3 endEulerDeg, float duration);
    static Tween Rotate(Transform& t, Quaternion end, float duration);
    static Tween LocalRotate(Transform& t, Vector3 endEulerDeg, float duration);
    static Tween LocalRotate(Transform& t, Quaternion end, float duration);

    // ---- scale (local) ----------------------------------------------------------------------------
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween ScaleX(Transform& t, float end, float duration);
    static Tween ScaleY(Transform& t, float end, float duration);

    // ---- shakes and punches (local values; each ends where it began) -------------------------------
    /// `strength` per axis in world units (position), degrees (rotation) or scale units.
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                            bool fadeOut = true);
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform& t, Vector3 punchDeg, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // The same on a GameObject's transform.
    static Tween Move(GameObject& go, Vector3 end, float duration);
    static Tween LocalMove(GameObject& go, Vector3 end, float duration);
    static Tween Rotate(GameObject& go, Vector3 endEulerDeg, float duration);
    static Tween LocalRotate(GameObject& go, Vector3 endEulerDeg, float duration);
    static Tween Scale(GameObject& go, Vector3 end, float duration);
    static Tween Scale(GameObject& go, float end, float duration);
};
