#pragma once
// The run's power-up manager. Hook: only the operations the game flow calls exist here, as no-ops;
// the power-up system (choice, effects, countdown, music) comes with the power-up work.

#include "platform/core/Component.h"

class KV_PowerUpManager : public Component {
public:
    /// Ends the active power-up at once.
    void DisableCurrentPowerUp() {}
    /// Sets the game time scale to 1 at once and stops the slow-motion ramps.
    void KillTimeTweens() {}
    /// Completes a running time-scale ramp so it lands on its end value.
    void CompleteTimeScaleTween() {}
};
