#pragma once
// Haptic feedback by name. Does nothing unless the preference "VibrationEnabled" is exactly 1.

#include <string_view>

#include "platform/core/Singleton.h"

class KV_VibrationManager : public Singleton<KV_VibrationManager> {
public:
    void Awake() override { RegisterSingleton(); }
    /// "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "Death",
    /// "RigidImpact", "SoftImpact" or "Fly"; any other name does nothing.
    void HapticFeedback(std::string_view name);
    /// One plain vibration.
    void EnableVibrationsOnAndroid();
};
