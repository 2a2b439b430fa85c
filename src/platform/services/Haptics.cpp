#include "platform/services/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace {

constexpr size_t kPlayedKept = 256;

// Sized for the whole list up front, so that a wing flap never grows it.
std::vector<HapticKind>& Played() {
    static std::vector<HapticKind> played = [] {
        std::vector<HapticKind> list;
        list.reserve(kPlayedKept + 1);
        return list;
    }();
    return played;
}

struct Rumble {
    float strength;  // 0..1
    Uint32 ms;
};

Rumble RumbleOf(HapticKind kind, float intensity) {
    switch (kind) {
        case HapticKind::Selection:
            return {0.15f, 15};
        case HapticKind::Success:
            return {0.4f, 60};
        case HapticKind::Warning:
            return {0.5f, 80};
        case HapticKind::Failure:
            return {0.7f, 120};
        case HapticKind::LightImpact:
            return {0.3f, 25};
        case HapticKind::MediumImpact:
            return {0.55f, 35};
        case HapticKind::HeavyImpact:
            return {0.9f, 50};
        case HapticKind::RigidImpact:
            return {0.7f, 20};
        case HapticKind::SoftImpact:
            return {0.35f, 40};
        case HapticKind::Transient:
            return {std::clamp(intensity, 0.0f, 1.0f), 20};
    }
    return {0, 0};
}

// The controller subsystem is started with the first haptic of a windowed run (a headless run has
// no player holding a pad), and a pad plugged in later is picked up by the next haptic.
SDL_GameController* OpenController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        static bool tried = false;
        if (!SDL_WasInit(SDL_INIT_VIDEO) || std::exchange(tried, true)) return nullptr;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) return c;
    return nullptr;
}

}  // namespace

const char* Haptics::Name(HapticKind kind) {
    static const char* names[] = {"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                                  "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "Transient"};
    return names[int(kind)];
}

namespace {
// The lines for a kind played without a rumble device, written when the program starts rather
// than during the run that first plays the kind.
const std::array<std::string, kHapticKinds> kNoDeviceLines = [] {
    std::array<std::string, kHapticKinds> lines;
    for (int k = 0; k < kHapticKinds; ++k)
        lines[size_t(k)] = std::string("<b><color=purple>HAPTIC ► </color></b>") + Haptics::Name(HapticKind(k)) +
                           " (no rumble device; shown once)";
    return lines;
}();

const std::string& NoDeviceLine(HapticKind kind) { return kNoDeviceLines[size_t(kind)]; }
}  // namespace

void Haptics::Play(HapticKind kind, float intensity, float sharpness) {
    (void)sharpness;  // a rumble motor has no sharpness
    auto& played = Played();
    played.push_back(kind);
    if (played.size() > kPlayedKept) played.erase(played.begin());
    static SDL_GameController* controller = nullptr;
    if (controller && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (!controller) controller = OpenController();
    Rumble r = RumbleOf(kind, intensity);
    if (controller && SDL_GameControllerHasRumble(controller)) {
        Uint16 s = Uint16(r.strength * 0xFFFF);
        SDL_GameControllerRumble(controller, s, s, r.ms);
        return;
    }
    // Without a rumble device each kind is logged the first time only: a line per wing flap would
    // flood the log (and cost a string per frame).
    static std::array<bool, kHapticKinds> logged{};
    if (std::exchange(logged[size_t(kind)], true)) return;
    Log(NoDeviceLine(kind));
}

std::vector<HapticKind> Haptics::TakePlayed() {
    std::vector<HapticKind> out = Played();  // a copy: the list keeps its room
    Played().clear();
    return out;
}
