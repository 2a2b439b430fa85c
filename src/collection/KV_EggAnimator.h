#pragma once
// The idle moves of an egg on a stand: a light shake, a heavy shake and a jump, played on the
// object this sits on (a pivot between the stand and the egg, so the moves never fight the egg's
// spin or its grow and shrink). `speed` stretches or shortens the next move.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class KV_EggAnimator : public Component {
public:
    static constexpr std::string_view kLightShake = "LightShake";
    static constexpr std::string_view kHeavyShake = "HeavyShake";
    static constexpr std::string_view kJumpy = "Jumpy";

    float speed = 1.0f;

    /// Starts one of the three moves (an unknown name does nothing); a running one ends first.
    void Play(std::string_view state);
    /// The last move started (empty before the first).
    std::string_view lastPlayed() const { return last_; }

    void Awake() override;
    void OnDisable() override;

private:
    Vector3 restPosition_{0.0f};
    std::string_view last_;
};
