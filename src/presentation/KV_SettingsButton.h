#pragma once
// An on/off toggle of the settings screen: vibration, music or sound, stored as 1 or 0 under its
// preference key. The look shows the stored value: 1 the filled circle and the "on" picture, 0 the
// unfilled circle and the "off" picture, any other value the unfilled circle alone (a click then
// stores 1).

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class Image;

enum class SettingType : int32_t { Vibration = 0, Music = 1, Sound = 2 };

class KV_SettingsButton : public Component {
public:
    SettingType settingType = SettingType::Vibration;
    std::string filledCircle = "ui/disc.svg";
    std::string unfilledCircle = "ui/ring.svg";
    Ref<Button> button;
    Ref<Image> buttonImage;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    Ref<Image> settingOnImage, settingOffImage;
    bool useUIAccentColor = false;
    std::string settingKey;  ///< used as set when the type is none of the three

    /// The preference key a type stores under ("VibrationEnabled", "MusicEnabled", "SoundEnabled").
    static std::string KeyOf(SettingType type, const std::string& fallback);

    void OnEnable() override;
    void OnDisable() override;
    void UpdateButtonVisuals();
    void OnButtonClicked();

private:
    Button::Token click_ = 0;
};
