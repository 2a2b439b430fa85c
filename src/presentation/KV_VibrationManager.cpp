/*
 * A fixed table turns a haptic name into a platform kind with its strength, and both the playing
 * and the lookup of a kind go through the same search. An unknown name ends as a null entry, which
 * each caller tests.
 */
#include "presentation/KV_VibrationManager.h"

#include "platform/prefs/Preferences.h"
#include "presentation/KV_RequestedNames.h"

namespace {
struct Entry {
    std::string_view name;
    HapticKind kind;
    float intensity = 1.0f;  // intensity and sharpness matter to Transient only
    float sharpness = 1.0f;
};
// Only Fly is a Transient, so only its two numbers, 0.15 and 0.1, have an effect; the other rows
// keep the defaults.
constexpr Entry kTable[] = {
    {Haptic::Selection, HapticKind::Selection},     {Haptic::Success, HapticKind::Success},
    {Haptic::Warning, HapticKind::Warning},         {Haptic::Failure, HapticKind::Failure},
    {Haptic::LightImpact, HapticKind::LightImpact}, {Haptic::MediumImpact, HapticKind::MediumImpact},
    {Haptic::Death, HapticKind::HeavyImpact},       {Haptic::RigidImpact, HapticKind::RigidImpact},
    {Haptic::SoftImpact, HapticKind::SoftImpact},   {Haptic::Fly, HapticKind::Transient, 0.15f, 0.1f},
};

const Entry* Find(std::string_view name) {
    for (const Entry& e : kTable)
        if (e.name == name) return &e;
    return nullptr;
}
}  // namespace

void KV_VibrationManager::HapticFeedback(std::string_view name) {
    // A preference that was never stored counts as 1, so vibration starts out on.
    if (Preferences::Get().GetInt("VibrationEnabled", 1) != 1) return;
    if (const Entry* e = Find(name)) Haptics::Play(e->kind, e->intensity, e->sharpness);
}

std::optional<HapticKind> KV_VibrationManager::KindOf(std::string_view name) {
    const Entry* e = Find(name);
    return e ? std::optional(e->kind) : std::nullopt;
}

// Plays without looking at the preference, unlike HapticFeedback.
void KV_VibrationManager::EnableVibrationsOnAndroid() { Haptics::Play(HapticKind::HeavyImpact); }
