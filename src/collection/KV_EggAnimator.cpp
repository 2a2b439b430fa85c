#include "collection/KV_EggAnimator.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"

void KV_EggAnimator::Awake() { restPosition_ = transform().localPosition; }

void KV_EggAnimator::OnDisable() {
    TweenManager::Get().Kill(transform(), true);
    transform().localPosition = restPosition_;
}

void KV_EggAnimator::Play(std::string_view state) {
    Transform& t = transform();
    const float s = std::max(0.1f, speed);
    if (state != kLightShake && state != kHeavyShake && state != kJumpy) return;
    TweenManager::Get().Kill(t, true);
    t.localPosition = restPosition_;
    t.localRotation = Quaternion(1, 0, 0, 0);
    if (state == kLightShake) {
        // A wobble about the egg's foot, as if something stirred inside.
        TransformTween::ShakeRotation(t, 0.6f / s, {0, 0, 7}, 8, 20).SetTarget(t);
        last_ = kLightShake;
    } else if (state == kHeavyShake) {
        TransformTween::ShakeRotation(t, 0.8f / s, {0, 0, 14}, 12, 25).SetTarget(t);
        TransformTween::ShakePosition(t, 0.8f / s, {0.05f, 0.02f, 0}, 14, 40).SetTarget(t);
        last_ = kHeavyShake;
    } else {
        // A hop: up and back down, then a squash on landing.
        const float rest = restPosition_.y;
        TransformTween::LocalMoveY(t, rest + 0.35f, 0.22f / s)
            .SetEase(Ease::OutQuad)
            .SetLoops(2, LoopType::Yoyo)
            .SetTarget(t);
        TransformTween::PunchScale(t, {0.12f, -0.12f, 0.12f}, 0.4f / s, 6, 0.5f).SetDelay(0.44f / s).SetTarget(t);
        last_ = kJumpy;
    }
}
