#pragma once
// The egg pickup on a tower. Hook: showing and hiding it; the pickup comes with the egg work.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class KV_EggDisplay : public Component {
public:
    /// Hook: shows the pickup.
    void EnableEgg() { gameObject().SetActive(true); }
    void DisableEgg() { gameObject().SetActive(false); }
};
