/*
 * Picks a new random z angle at each enable and overwrites the old rotation, so tilts never add
 * up.
 */
#include "world/KV_TileRotation.h"

#include "platform/core/Transform.h"
#include "platform/time/Random.h"

void KV_TileRotation::OnEnable() {
    transform().localRotation = Math::Euler(0.0f, 0.0f, Random::Range(-maxRotation, maxRotation));
}
