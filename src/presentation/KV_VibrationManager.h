#pragma once
// Haptics by name. Hook: a no-op; the real body comes with the haptics work.

#include <string_view>

#include "platform/core/Singleton.h"

class KV_VibrationManager : public Singleton<KV_VibrationManager> {
public:
    void Awake() override { RegisterSingleton(); }
    /// Hook: plays the haptic `name`.
    void HapticFeedback(std::string_view name) { (void)name; }
};
