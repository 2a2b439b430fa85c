/*
 * Registers one command whose handler optionally starts a power-up and then reports the manager's
 * state. Bad input throws before SetPowerUp is called, so a refused grant changes nothing.
 */
#include "powerups/KV_PowerUpDriverCommands.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "powerups/KV_PowerUpManager.h"

void RegisterPowerUpDriverCommands(Driver& driver) {
    driver.Register(
        "powerup",
        [](const Driver::Json& c) {
            // The manager is looked up on each call instead of being captured at registration,
            // because it exists only while its scene is loaded.
            KV_PowerUpManager* manager = FindObjectOfType<KV_PowerUpManager>(true);
            if (!manager) throw DriverError("no power-up manager in the loaded scenes (the run is in S_Home)");
            if (c.contains("grant")) {
                const int id = int(DriverWhole(c, "grant", 1, KV_PowerUp::Count));
                // SetPowerUp merely logs an unlisted id, so the list is checked here to give the
                // caller an error.
                bool known = false;
                for (const KV_PowerUp* p : manager->powerUps) known = known || (p && p->id == id);
                if (!known) throw DriverError("power-up " + std::to_string(id) + " is not in the manager's list");
                const double duration = c.contains("duration") ? DriverNumber(c, "duration") : 0.0;
                if (duration < 0.0 || duration > 3600.0) throw DriverError("duration must lie in 0..3600 seconds");
                manager->SetPowerUp(id, float(duration));
            }
            // Read after the grant, so the answer includes it. Granting a passive power-up sets
            // heart and leaves active as it was.
            Driver::Json answer{{"active", manager->GetCurrentPowerUp()},
                                {"timeLeft", manager->TimeLeft()},
                                {"total", manager->totalDuration},
                                {"heart", manager->hasDragonHeart}};
            if (manager->activePowerUp) answer["name"] = manager->activePowerUp->name;
            return answer;
        },
        "the power-ups: active id (-1 none), timeLeft, total (s), heart; \"grant\": id (1..12) starts one first, "
        "with an optional \"duration\" (0 = its own)");
}
