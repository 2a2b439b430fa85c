#pragma once
// The skills the power-up system consults: which power-up a tile shows instead of its weighted
// pick, and how long a power-up lasts once taken. Both read the current dragon's skill at its level
// and announce the skill on the HUD when it acts.

#include <cstdint>

class KV_PowerUpSkills {
public:
    /// The power-up id the current dragon's skill forces onto a tile's slot (after its chance
    /// test), or 0 when the weighted pick stands.
    static int32_t ForcedPowerUp();
    /// A taken power-up's duration after the skills that stretch or fix it.
    static float PowerUpDuration(float totalDuration);
};
