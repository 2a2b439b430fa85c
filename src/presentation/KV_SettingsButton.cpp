/*
 * Shows one stored setting as an on/off button and flips it on a click. OnEnable hooks the click
 * and settles the preference key before the first redraw, and OnDisable takes the hook off again.
 * A click writes the preference first and then redraws, so the picture follows from the stored
 * value and no second copy of the state has to be kept in step.
 */
#include "presentation/KV_SettingsButton.h"

#include <algorithm>

#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VibrationManager.h"
#include "world/KV_Theme.h"

namespace {
// The same hue and saturation at half brightness (the HSV value set to 0.5).
Color HalfBright(const Color& c) {
    const float top = std::max({c.r, c.g, c.b});
    if (top <= 0.0f) return Color(0.5f, 0.5f, 0.5f, c.a);  // black: no saturation, so a grey
    // One factor for all three channels keeps their ratios, and with them hue and saturation. For
    // (0.8, 0.4, 0.2), k is 0.625 and the result is (0.5, 0.25, 0.125).
    const float k = 0.5f / top;
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}
}  // namespace

std::string KV_SettingsButton::KeyOf(SettingType type, const std::string& fallback) {
    switch (type) {
        case SettingType::Vibration:
            return "VibrationEnabled";
        case SettingType::Music:
            return "MusicEnabled";
        case SettingType::Sound:
            return "SoundEnabled";
    }
    // Reached only when the type holds a number outside the three enumerators.
    return fallback;
}

void KV_SettingsButton::OnEnable() {
    if (!button) button = gameObject().GetComponent<Button>();
    if (button) click_ = button->AddListener([this] { OnButtonClicked(); });
    // Has to come before the redraw, which reads the preference under this key. For the three
    // known types it replaces whatever key was set.
    settingKey = KeyOf(settingType, settingKey);
    UpdateButtonVisuals();
    if (useUIAccentColor && buttonImage) {
        Ref<Image> image = buttonImage;
        // Fades the alpha from 0 to 1 in 1.5 seconds. The callback holds its own reference to the
        // image and tests it at each step, so it does not reach through this component.
        Tween::Value(0.0f, 1.0f, 1.5f,
                     [image](float a) {
                         if (image) image->color.a = a;
                     })
            .SetEase(Ease::OutQuad)
            .SetTarget(*buttonImage)
            .SetUpdate(true);
        transform().localScale = Vector3(0.0f);
        TransformTween::Scale(transform(), Vector3(1.0f), 1.0f).SetEase(Ease::OutQuad).SetUpdate(true);
    }
}

void KV_SettingsButton::OnDisable() {
    if (button && click_) button->RemoveListener(click_);
    // Zero stands for no listener, so a second disable removes nothing.
    click_ = 0;
}

void KV_SettingsButton::UpdateButtonVisuals() {
    // A key that was never stored reads as 1, so a setting starts out on.
    const int value = Preferences::Get().GetInt(settingKey, 1);
    if (buttonImage) buttonImage->sprite = value == 1 ? filledCircle : unfilledCircle;
    if (settingOnImage) settingOnImage->gameObject().SetActive(value == 1);
    if (settingOffImage) settingOffImage->gameObject().SetActive(value == 0);
    if (!useUIAccentColor) return;
    const KV_Theme* theme = KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr;
    if (!theme) return;
    const Color accent = theme->UIAccentColor;
    // Keeps the image's own alpha, because the fade begun in OnEnable drives it; a click during
    // the fade would otherwise make it jump.
    if (buttonImage) buttonImage->color = Color(accent.r, accent.g, accent.b, buttonImage->color.a);
    if (settingOffImage) settingOffImage->color = accent;
    if (settingOnImage) settingOnImage->color = HalfBright(accent);
}

void KV_SettingsButton::OnButtonClicked() {
    Preferences& prefs = Preferences::Get();
    // With nothing stored yet the value counts as 1, so the first click stores 0.
    prefs.SetInt(settingKey, prefs.GetInt(settingKey, 1) == 1 ? 0 : 1);
    UpdateButtonVisuals();
    if (auto* audio = KV_AudioManager::instance) {
        audio->PlayAudioClip(Sound::Click);
        audio->UpdateVolumes();
    }
    // After the store, so switching vibration off gives this click no haptic.
    KV_ButtonFeedback::Punch(transform(), scalePunch, true);
}
