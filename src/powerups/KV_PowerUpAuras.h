#pragma once
// Holds the dragon's power-up auras (clovers, psychic waves, fairy dust, electricity, frost) and
// keeps them on the dragon after it has moved each frame.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_DragonController;

class KV_PowerUpAuras : public Component {
public:
    Ref<KV_DragonController> dragonController;

    void Start() override;
    void LateUpdate() override;
};
