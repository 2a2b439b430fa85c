#pragma once
// The egg pickup on a tower of the run. Whatever egg it shows, collecting it gives the player
// exactly one mystery egg, opened later on the way home.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

class KV_DragonController;
class KV_Egg;
class GameObject;
class Transform;

class KV_EggDisplay : public Component {
public:
    static constexpr float kBobHeight = 0.08f;  ///< world units the picture rises and falls
    static constexpr float kBobSeconds = 0.9f;  ///< one way of the idle bob

    const KV_Egg* egg = nullptr;  ///< the egg it shows; the pickup pays a mystery egg regardless
    Ref<GameObject> animator;     ///< what the idle bob moves (the first child when not set)
    Ref<KV_DragonController> dragonController;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the pickup (a tower got the egg content).
    void EnableEgg();
    /// Hides it (the tower was cleared).
    void DisableEgg();
    /// Collected: the shine, the effect, one mystery egg into the save, and the pickup goes.
    void DestroyEgg();

private:
    Transform* Animated();
    Tween bob_;
    float restY_ = 0.0f;
    bool hasRest_ = false;
};
