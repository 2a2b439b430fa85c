#pragma once
// Haptic feedback of the standard kinds. On a desktop the first game controller with rumble plays
// them; without one each haptic is a log line, so tests and headless runs can see what was felt.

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

class Haptics {
public:
    /// Plays one haptic; intensity and sharpness (0..1) apply to Transient only.
    static void Play(HapticKind kind, float intensity = 1.0f, float sharpness = 1.0f);
    /// Haptics played since the last call (oldest first), for tests and the driver.
    static std::vector<HapticKind> TakePlayed();
    static const char* Name(HapticKind kind);
};
