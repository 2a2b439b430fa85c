#pragma once
// A marquee: moves its element along x at `speed` per second and, once it is at or past
// `resetLimit`, wraps it to -`resetLimit`.

#include "platform/core/Component.h"

class KV_AutoMoveX : public Component {
public:
    float speed = -100.0f;       ///< canvas pixels per second
    float resetLimit = -500.0f;  ///< the wrap point

    void LateUpdate() override;
};
