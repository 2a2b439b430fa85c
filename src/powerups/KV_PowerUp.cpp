/*
 * Strength becomes a clamped fraction: 5 gives 0.5, 12 gives 1.
 */
#include "powerups/KV_PowerUp.h"

float KV_PowerUp::PowerFraction() const { return Math::InverseLerp(0.0f, 10.0f, static_cast<float>(power)); }
