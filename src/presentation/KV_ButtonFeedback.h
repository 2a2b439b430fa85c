#pragma once
// The one feedback every button gives: the sound "Click" ("Cancel" for back buttons), the haptic
// "Selection", and a scale punch of 0.15 over 0.35 s (10 vibrations, elasticity 1) from scale 1.

class Transform;

namespace KV_ButtonFeedback {
void Play(Transform& button, bool isBack = false);
}
