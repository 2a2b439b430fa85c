#pragma once
// Turns its element about z at `speed` degrees per second until it is within 10 degrees of `limit`.

#include "platform/core/Component.h"

class KV_AutoRotateZ : public Component {
public:
    float speed = 45.0f;  ///< degrees per second
    float limit = 90.0f;  ///< degrees

    void LateUpdate() override;
};
