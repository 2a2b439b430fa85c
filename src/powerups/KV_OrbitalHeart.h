#pragma once
// The held dragon heart, shown as a heart circling the dragon. It follows the dragon's position and
// scale (so it grows and shrinks with it); its child `orbit`, the heart's picture, circles it on a
// flat ellipse.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class KV_DragonController;

class KV_OrbitalHeart : public Component {
public:
    static constexpr float kTurnSpeed = 150.0f;  ///< degrees per second around the dragon

    Ref<KV_DragonController> dragonController;
    Ref<GameObject> orbit;
    float orbitRadius = 5.0f;  ///< in the dragon's local units (a 256-pixel dragon is 2.56 wide)

    void Start() override;
    void LateUpdate() override;

private:
    float angle_ = 0.0f;
};
