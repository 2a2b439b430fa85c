#include "presentation/KV_VibrationManager.h"

#include "platform/prefs/Preferences.h"
#include "platform/services/Haptics.h"

void KV_VibrationManager::HapticFeedback(std::string_view name) {
    if (Preferences::Instance().GetInt("VibrationEnabled", 1) != 1) return;
    struct Entry {
        std::string_view name;
        HapticKind kind;
    };
    static constexpr Entry kTable[] = {
        {"Selection", HapticKind::Selection},     {"Success", HapticKind::Success},
        {"Warning", HapticKind::Warning},         {"Failure", HapticKind::Failure},
        {"LightImpact", HapticKind::LightImpact}, {"MediumImpact", HapticKind::MediumImpact},
        {"Death", HapticKind::HeavyImpact},       {"RigidImpact", HapticKind::RigidImpact},
        {"SoftImpact", HapticKind::SoftImpact},
    };
    if (name == "Fly") {
        Haptics::Play(HapticKind::Transient, 0.15f, 0.1f);
        return;
    }
    for (const Entry& e : kTable)
        if (e.name == name) {
            Haptics::Play(e.kind);
            return;
        }
}

void KV_VibrationManager::EnableVibrationsOnAndroid() { Haptics::Play(HapticKind::HeavyImpact); }
