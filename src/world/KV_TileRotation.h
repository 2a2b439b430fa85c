#pragma once
// Gives a tower part a small random tilt each time it is shown.

#include "platform/core/Component.h"

class KV_TileRotation : public Component {
public:
    float maxRotation = 0.0f;  ///< degrees either way

    void OnEnable() override;
};
