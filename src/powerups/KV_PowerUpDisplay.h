#pragma once
// The power-up slot of a tile. Hook: showing and hiding the slot; the choice of power-up, its
// picture, aura and levitation come with the power-up work.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class KV_PowerUp;

class KV_PowerUpDisplay : public Component {
public:
    const KV_PowerUp* powerUp = nullptr;
    std::vector<const KV_PowerUp*> powerUps;  ///< the power-ups this slot can offer

    /// Hook: shows the slot.
    void EnablePowerUp() { gameObject().SetActive(true); }
    void DisablePowerUp() { gameObject().SetActive(false); }
};
