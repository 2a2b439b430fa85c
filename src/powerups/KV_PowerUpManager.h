#pragma once
// The run's power-up manager. Hook: the state the run's world reads and the operations the game
// flow calls, as no-ops; the power-up system itself comes with the power-up work.

#include "platform/core/Component.h"
#include "powerups/KV_PowerUp.h"

class KV_PowerUpManager : public Component {
public:
    const KV_PowerUp* activePowerUp = nullptr;
    bool hasDragonHeart = false;

    /// Id of the active timed power-up, or -1 (the heart does not count).
    int GetCurrentPowerUp() const { return activePowerUp ? activePowerUp->id : -1; }
    /// Hook.
    void DisableCurrentPowerUp() {}
    /// Hook.
    void KillTimeTweens() {}
    /// Hook.
    void CompleteTimeScaleTween() {}
};
