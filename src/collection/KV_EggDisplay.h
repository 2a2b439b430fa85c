#pragma once
// The egg pickup on a tower. Hook: showing, hiding and collecting it; the mystery egg it adds to
// the save comes with the egg work.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class KV_EggDisplay : public Component {
public:
    /// Hook: shows the pickup.
    void EnableEgg() { gameObject().SetActive(true); }
    void DisableEgg() { gameObject().SetActive(false); }
    /// Hook: collects the egg; for now it only disappears.
    void DestroyEgg() { DisableEgg(); }
};
