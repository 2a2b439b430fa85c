/*
 * Turns a move's name into one or two tweens on the object's own transform.
 */
#include "collection/KV_EggAnimator.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/KV_LogTags.h"

void KV_EggAnimator::Play(std::string_view state) {
    Transform& t = transform();
    // Shakes and punches start from the current pose, so a move cut off halfway would otherwise
    // shift the rest pose for good.
    TweenManager::Get().Complete(t);
    // A speed of 0.01 or less counts as 1, which avoids dividing by zero; speed 2 halves 0.6 s to
    // 0.3 s.
    const float s = speed > 0.01f ? speed : 1.0f;
    if (state == LightShake) {
        TransformTween::ShakeRotation(t, 0.6f / s, Vector3(0, 0, 7), 12, 20.0f);
    } else if (state == HeavyShake) {
        TransformTween::ShakeRotation(t, 0.9f / s, Vector3(0, 0, 16), 14, 20.0f);
        TransformTween::ShakePosition(t, 0.9f / s, Vector3(0.06f, 0, 0), 14, 20.0f);
    } else if (state == Jumpy) {
        TransformTween::PunchPosition(t, Vector3(0, 0.45f, 0), 0.7f / s, 2, 0.3f);
        TransformTween::PunchScale(t, Vector3(0.08f, -0.08f, 0.08f), 0.7f / s, 4, 0.6f);
    } else {
        Log(LogTag::Egg, "No egg animation is called \"" + std::string(state) + "\"", LogLevel::Warning);
    }
}
