#pragma once
// The press feedback of the run's revive and pause overlays: the house's sound and haptic, then a
// punch by the overlay's own strength from scale 1, after which the button shrinks away (the
// overlay is about to go). The pause overlay runs it on real time, since the game is paused.

#include "platform/core/Math.h"

class Transform;

namespace KV_RunOverlayFeedback {
inline constexpr float kPunchSeconds = 0.35f;
inline constexpr float kShrinkSeconds = 0.35f;
inline constexpr float kShrinkDelay = 0.35f;

void Play(Transform& button, Vector3 punch, bool isBack, bool realTime);
}  // namespace KV_RunOverlayFeedback
