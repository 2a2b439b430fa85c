#pragma once
// Keeps the collection ring flying: the ring (its dragons and the camera that follows them) moves
// on at a steady 3 units a second, so the tails stream out and the scenery drifts by.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class KV_DragonSelectionAutopilot : public Component {
public:
    /// x is held at 3 every frame; y and z as set.
    Vector3 velocity{3.0f, 0.0f, 0.0f};

    void Update() override;
};
