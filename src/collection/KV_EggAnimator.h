#pragma once
// The idle moves of a 3D egg in the hatching and reveal scenes, played by name: "LightShake" (a
// small wobble), "HeavyShake" (a strong wobble) and "Jumpy" (a hop with a squash). Each move is a
// tween of this object's transform that ends where it began, so a spinning child keeps its spin;
// a new move first brings the running one to its end.

#include <string_view>

#include "platform/core/Component.h"

class KV_EggAnimator : public Component {
public:
    static constexpr std::string_view LightShake = "LightShake";
    static constexpr std::string_view HeavyShake = "HeavyShake";
    static constexpr std::string_view Jumpy = "Jumpy";

    /// Playback speed of the next moves (1 = as authored).
    float speed = 1.0f;

    /// Plays a move; an unknown name is logged and plays nothing.
    void Play(std::string_view state);
};
