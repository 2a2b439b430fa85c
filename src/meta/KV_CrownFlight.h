#pragma once
// The crowns a meta screen pays out, seen: a few crowns pop out of where they were earned and fly
// one after another to the crowns counter, each with the "Pickup" sound as it sets off.

#include "platform/core/Math.h"

class Transform;

namespace KV_CrownFlight {

/// Canvas seconds between two crowns setting off.
inline constexpr float kGapSeconds = 0.1f;

/// Sends `count` crowns across the canvas whose root is `canvas`, from canvas point `from` to
/// canvas point `to` (canvas pixels, y down). The crowns remove themselves when they land.
void Fly(Transform& canvas, Vector2 from, Vector2 to, int count);
/// How many crowns a payout shows: a random whole number from 3 to 5.
int RandomCount();

}  // namespace KV_CrownFlight
