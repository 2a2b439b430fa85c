#pragma once
// Scenery that never runs out: each child that falls more than `span` / 2 behind the main camera
// is moved `span` ahead of where it was, at a new height, so a camera that flies on forever always
// has clouds to pass.

#include "platform/core/Component.h"

class KV_DriftingClouds : public Component {
public:
    float span = 14.0f;  ///< world units between a cloud's place and its next
    float minY = -4.0f, maxY = 4.5f;

    void LateUpdate() override;
};
