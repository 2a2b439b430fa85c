#pragma once
// Fades its picture's alpha to a target and back, without end, from its first frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

class Graphic;

class KV_AlphaTween : public Component {
public:
    Ref<Graphic> image;  ///< its own picture when unset
    float alphaTarget = 0.0f;
    float duration = 1.0f;
    Ease easeType = Ease::InOutQuad;

    void Start() override;
    void OnDestroy() override;
};
