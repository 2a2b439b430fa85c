#pragma once
// Rocks its element about z between -intensity and +intensity degrees, back and forth without end,
// from its first frame; switching it off stops the rocking.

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

    void Start() override;
    void OnDisable() override;

private:
    Tween wobble_;
};
