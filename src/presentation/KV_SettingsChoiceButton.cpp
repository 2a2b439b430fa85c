/*
 * Draws a settings choice as selected or not and runs its click, while the value behind it is left
 * to the hooks IsCurrent, DeselectRow and Apply.
 */
#include "presentation/KV_SettingsChoiceButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_SettingsManager.h"

void KV_SettingsChoiceButton::OnEnable() {
    if (!button) button = gameObject().GetComponent<Button>();
    if (button) click_ = button->AddListener([this] { OnButtonClicked(); });
    if (IsCurrent())
        Select();
    else
        Deselect();
}

void KV_SettingsChoiceButton::OnDisable() {
    if (button && click_) button->RemoveListener(click_);
    click_ = 0;
}

void KV_SettingsChoiceButton::Select() {
    isSelected = true;
    if (buttonImage) buttonImage->sprite = filledSprite;
    // The colors cross over: the filled sprite takes the unfilled color for its text, black by
    // default.
    if (buttonTMP) buttonTMP->color = unfilledColor;
}

void KV_SettingsChoiceButton::Deselect() {
    isSelected = false;
    if (buttonImage) buttonImage->sprite = unfilledSprite;
    if (buttonTMP) buttonTMP->color = filledColor;
}

void KV_SettingsChoiceButton::OnButtonClicked() {
    // The row can include this button, so Select has to come after it.
    if (settingsManager) DeselectRow(*settingsManager);
    Select();
    KV_ButtonFeedback::Play(transform(), false, scalePunch, true);
    Apply();
}
