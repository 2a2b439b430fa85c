/*
 * Answers a press in one call: sound and haptic go off at once, then two tweens take turns on the
 * button's scale.
 */
#include "flow/KV_RunOverlayFeedback.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VibrationManager.h"

namespace KV_RunOverlayFeedback {

void Play(Transform& button, Vector3 punch, bool isBack, bool realTime) {
    if (KV_AudioManager::instance) KV_AudioManager::instance->PlayAudioClip(isBack ? Sound::Cancel : Sound::Click);
    if (KV_VibrationManager::instance) KV_VibrationManager::instance->HapticFeedback(Haptic::Selection);
    // A leftover tween would fight over the scale, so it is ended before the reset to 1.
    TweenManager::Get().Kill(button);
    button.localScale = Vector3(1.0f);
    TransformTween::PunchScale(button, punch, kPunchSeconds, 10, 1.0f).SetUpdate(realTime);
    // Waits out the 0.35 s punch; the button is gone at 0.7 s.
    TransformTween::Scale(button, 0.0f, kShrinkSeconds)
        .SetEase(Ease::OutQuad)
        .SetDelay(kShrinkDelay)
        .SetUpdate(realTime);
}

}  // namespace KV_RunOverlayFeedback
