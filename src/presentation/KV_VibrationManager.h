#pragma once
// Haptic feedback by name. Does nothing unless the preference "VibrationEnabled" is exactly 1.

#include <optional>
#include <string_view>

#include "platform/core/Singleton.h"
#include "platform/services/Haptics.h"

class KV_VibrationManager : public Singleton<KV_VibrationManager> {
public:
    void Awake() override { RegisterSingleton(); }
    /// One of the Haptic:: names (KV_RequestedNames.h); any other name does nothing.
    void HapticFeedback(std::string_view name);
    /// One plain vibration.
    void EnableVibrationsOnAndroid();

    /// The platform haptic a name plays, or nothing for a name the manager does not know.
    static std::optional<HapticKind> KindOf(std::string_view name);
};
