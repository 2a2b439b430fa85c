/*
 * Listens to its button while enabled and answers each click with a sound and a punch.
 */
#include "presentation/KV_ButtonClickAnimation.h"

#include "platform/core/GameObject.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ButtonFeedback.h"

void KV_ButtonClickAnimation::OnEnable() {
    if (!button) button = gameObject().GetComponent<Button>();
    if (button) click_ = button->AddListener([this] { OnButtonClicked(); });
}

void KV_ButtonClickAnimation::OnDisable() {
    if (button && click_) button->RemoveListener(click_);
    // Zeroed so that a repeated disable does not remove the same listener twice.
    click_ = 0;
}

void KV_ButtonClickAnimation::OnButtonClicked() {
    if (auto* audio = KV_AudioManager::instance) audio->PlayAudioClip(audioClipKey);
    // Punch rather than Play, which would add a second sound.
    KV_ButtonFeedback::Punch(transform());
}
