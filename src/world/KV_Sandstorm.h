#pragma once
// A sand-coloured veil over the desert scenery that comes and goes at random once a run has started.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_SceneryImage;

class KV_Sandstorm : public Component {
public:
    static constexpr float kPeakAlpha = 0.8f;
    static constexpr float kFadeSeconds = 3.0f;

    Ref<KV_SceneryImage> sandstormMaterial;    ///< the image whose "_Alpha" fades
    Vector2 apparitionInterval{20.0f, 40.0f};  ///< seconds between storms (min, max)
    Vector2 durationInterval{6.0f, 12.0f};     ///< seconds a storm lasts (min, max)
    bool initialized = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void CallSandstorm();
};
