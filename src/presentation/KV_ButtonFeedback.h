#pragma once
// The one feedback every button gives: the sound "Click" ("Cancel" for back buttons), the haptic
// "Selection", and a scale punch of 0.15 over 0.35 s (10 vibrations, elasticity 1) from scale 1.
// With `realTime` the punch plays on while the game is paused.

#include "platform/core/Math.h"

class Transform;

namespace KV_ButtonFeedback {
void Play(Transform& button, bool isBack = false, Vector3 punch = Vector3(0.15f), bool realTime = false);
/// The haptic and the punch without a sound (for buttons whose owner plays its own).
void Punch(Transform& button, Vector3 punch = Vector3(0.15f), bool realTime = false);
}  // namespace KV_ButtonFeedback
