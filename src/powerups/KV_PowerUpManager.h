#pragma once
// The run's power-up manager. Hook: only the operations the game flow and the dragon call exist
// here, with just enough state to know what is held; the power-up system (choice, effects,
// countdown, music) comes with the power-up work.

#include <vector>

#include "platform/core/Component.h"
#include "powerups/KV_PowerUp.h"

class KV_PowerUpManager : public Component {
public:
    const KV_PowerUp* activePowerUp = nullptr;
    bool hasDragonHeart = false;
    std::vector<const KV_PowerUp*> powerUps;  ///< every power-up a skill may grant

    /// Id of the active timed power-up, or -1 (the heart does not count).
    int GetCurrentPowerUp() const { return activePowerUp ? activePowerUp->id : -1; }
    /// Takes the power-up (the heart is held apart from the timed one).
    void SetPowerUp(const KV_PowerUp& powerUp, float modifiedDuration) {
        (void)modifiedDuration;
        if (powerUp.isPassive)
            hasDragonHeart = true;
        else
            activePowerUp = &powerUp;
    }
    void SetPowerUp(int id, float modifiedDuration) {
        for (const KV_PowerUp* p : powerUps)
            if (p && p->id == id) return SetPowerUp(*p, modifiedDuration);
    }
    /// Ends the active power-up at once.
    void DisableCurrentPowerUp() { activePowerUp = nullptr; }
    /// The countdown ends on the next frame.
    void StopPowerUp() { activePowerUp = nullptr; }
    void RemoveDragonHeart() { hasDragonHeart = false; }
    /// Sets the game time scale to 1 at once and stops the slow-motion ramps.
    void KillTimeTweens() {}
    /// Completes a running time-scale ramp so it lands on its end value.
    void CompleteTimeScaleTween() {}
};
