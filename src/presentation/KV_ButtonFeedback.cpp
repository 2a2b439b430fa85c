/*
 * Gives a pressed button its sound, haptic and scale punch.
 */
#include "presentation/KV_ButtonFeedback.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"

namespace KV_ButtonFeedback {

void Play(Transform& button, bool isBack, Vector3 punch, bool realTime) {
    PlaySound(isBack ? Sound::Cancel : Sound::Click);
    Punch(button, punch, realTime);
}

void Punch(Transform& button, Vector3 punch, bool realTime) {
    PlayHaptic(Haptic::Selection);
    // The running tween goes first and the scale is reset second; otherwise a quick second press
    // would punch from a half-scaled button and its size could drift.
    TweenManager::Get().Kill(button);
    button.localScale = Vector3(1.0f);
    TransformTween::PunchScale(button, punch, 0.35f, 10, 1.0f).SetUpdate(realTime);
}

}  // namespace KV_ButtonFeedback
