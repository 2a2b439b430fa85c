#pragma once
// Turns a 3D egg of the store slowly about its own up axis while the page rests, at the pace a
// flicked egg settles into; the flick spin, when attached, takes over from it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_StoreManager;

class KV_StoreEggIdleTurn : public Component {
public:
    /// Degrees per second (half a degree per frame at 60 frames a second).
    float degreesPerSecond = 30.0f;
    Ref<KV_StoreManager> store;

    void Update() override;
};
