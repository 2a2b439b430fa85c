#pragma once
// Haptic feedback of the standard kinds. On a desktop the first game controller with rumble plays
// them; without one the first haptic of each kind is a log line. Every haptic played is kept for
// tests and the driver (TakePlayed).

#include <string>
#include <vector>

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Transient,  // with its own intensity and sharpness
};
inline constexpr int kHapticKinds = int(HapticKind::Transient) + 1;

class Haptics {
public:
    /// Plays one haptic; intensity and sharpness (0..1) apply to Transient only.
    static void Play(HapticKind kind, float intensity = 1.0f, float sharpness = 1.0f);
    /// Haptics played since the last call (oldest first), for tests and the driver.
    static std::vector<HapticKind> TakePlayed();
    static const char* Name(HapticKind kind);
};
