#pragma once
// Keeps an interface element over a point of the world: each frame its rect moves to where the
// main camera shows `target` (plus `worldOffset`). The nest stands' captions and ad buttons ride
// with their stands this way while the ring slides.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

class KV_StandAnchor : public Component {
public:
    Ref<GameObject> target;
    Vector3 worldOffset{0.0f};

    void LateUpdate() override { Place(); }
    /// Moves the rect now.
    void Place();
};
