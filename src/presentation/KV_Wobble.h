#pragma once
// Rocks its element about z between -intensity and +intensity degrees, back and forth without end,
// from its first frame; switching it off stops the rocking, switching it on again resumes it.
// The rocking belongs to this behaviour, not to the element's transform, so a screen that stops
// its element's own animations (a badge popping in) leaves it rocking.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class KV_Wobble : public Component {
public:
    Vector3 mask{0.0f, 0.0f, 1.0f};  ///< kept for the template; the rocking is always about z
    float intensity = 5.0f;          ///< degrees
    float duration = 1.0f;
    Ease ease = Ease::InOutQuad;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Rock();

    Tween wobble_;
    bool started_ = false;
};
